#pragma once

#include "game/storage/UserRecordModel.h"

namespace Qingya::GameLogic {

// Whether this player has been shown the opening story.
class StartPlotModel final : public UserRecordModel {
public:
    bool IsWatched() const { return _isWatched; }
    void SetWatchStatus(bool isWatched);

    void LoadData();
    void SaveData();

private:
    void OnInit() override { LoadData(); }

    bool _isWatched = false;
};

} // namespace Qingya::GameLogic
