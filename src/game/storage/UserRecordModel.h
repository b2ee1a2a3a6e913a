#pragma once

#include "framework/architecture/Architecture.h"

#include <optional>

namespace Qingya::GameLogic {

// A model with a file of its own, which outlives every life and belongs to one user.
//
// The record type has a `FileName` and a `uid` field. The two operations are defined in UserRecordAccess.h,
// which keeps the JSON library out of the models' headers.
class UserRecordModel : public Velk::AbstractModel {
protected:
    // A record without a user is adopted and written back. That of another user is reported with
    // ExitGameEvent and handed out all the same, but its file is left alone from then on.
    template <class Record>
    std::optional<Record> LoadRecord();

    // Writes the record under the current user's id.
    template <class Record>
    void SaveRecord(Record record);

private:
    bool _isAnotherUsers = false;
};

} // namespace Qingya::GameLogic
