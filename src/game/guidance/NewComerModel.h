#pragma once

#include "game/storage/UserRecordModel.h"
#include "platform/core/Record.h"

#include <string>

namespace Qingya::GameLogic {

struct NewComerData {
    static constexpr const char* FileName = "NewComerData";

    bool IsNewComer = false;
    bool HaveBeenToMainView = false;
    bool HaveBeenToDungeon = false;
    std::string uid;
    QINGYA_FIELDS(IsNewComer, HaveBeenToMainView, HaveBeenToDungeon, uid)
};

// Whether the player is new to the game, and which guides they have been shown. Each change is saved.
class NewComerModel final : public UserRecordModel {
public:
    bool IsNewComer() const { return _newComerData.IsNewComer; }
    bool HaveBeenToMainView() const { return _newComerData.HaveBeenToMainView; }
    bool HaveBeenToDungeon() const { return _newComerData.HaveBeenToDungeon; }

    void SetNewComerStatus(bool isNewComer);
    void EnterMainView();
    void EnterDungeon();
    // A newcomer who has seen both guides is one no longer.
    void GuidedCompletion();

    void LoadData();
    void SaveData();

private:
    void OnInit() override { LoadData(); }

    NewComerData _newComerData;
};

} // namespace Qingya::GameLogic
