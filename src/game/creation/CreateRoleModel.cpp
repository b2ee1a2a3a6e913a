#include "game/creation/CreateRoleModel.h"

#include "config/ConfigManager.h"
#include "framework/utils/TimeUtil.h"
#include "game/GameIds.h"
#include "game/items/Item.h"
#include "game/items/ItemHelper.h"
#include "game/storage/UserRecordAccess.h"

#include <algorithm>

namespace Qingya::GameLogic {

namespace {

struct CreateRoleViewModelData {
    static constexpr const char* FileName = "CreateRoleViewModelData";

    std::vector<CreateRole::BloodItem> _recordSelectId;
    std::optional<std::vector<int>> _panelIncludeId{}; // always null
    int _totalComsumNum = 0;
    int _watchRemainNum = 0;
    DateTime _dateTime;
    std::string _name;
    std::string uid{};
    QINGYA_FIELDS(_recordSelectId, _panelIncludeId, _totalComsumNum, _watchRemainNum, _dateTime, _name, uid)
};

// The table has a row for each number of ads left, 0 included.
int DailyCreationAds() {
    return static_cast<int>(Config().RewardStone.DataList().size()) - 1;
}

} // namespace

void CreateRoleModel::OnInit() {
    if (const auto record = LoadRecord<CreateRoleViewModelData>()) {
        RecordSelectId = record->_recordSelectId;
        TotalComsumNum = record->_totalComsumNum;
        Name = record->_name;
        WatchRemainNum = record->_watchRemainNum;
        ADTime = record->_dateTime;
        DropOfferOfUnknownCards();
    } else {
        ItemHelper::AddItemByFlag(ItemFlag::BloodStone, WelcomeBloodStones);
    }
    if (!Velk::TimeUtil::IsSameDay(ADTime, Velk::TimeUtil::LocalNow())) {
        WatchRemainNum = DailyCreationAds();
    }
    SaveData();
}

// Nothing has been paid for an offer, so the player loses nothing by being dealt another.
void CreateRoleModel::DropOfferOfUnknownCards() {
    const auto isUnknown = [](const auto& card) { return !Config().Blood.GetOrDefault(card.ID); };
    if (std::ranges::any_of(RecordSelectId, isUnknown)) {
        RecordSelectId.clear();
        TotalComsumNum = 0;
    }
}

int CreateRoleModel::TotalStoneNum() const {
    const Item* stones = ItemHelper::GetItemByFlag(ItemFlag::BloodStone);
    return stones ? stones->LeftNum() : 0;
}

void CreateRoleModel::RefreshAdTimes(DateTime t) {
    ADTime = t;
    WatchRemainNum = DailyCreationAds();
    SaveData();
}

void CreateRoleModel::SaveData() {
    SaveRecord(CreateRoleViewModelData{._recordSelectId = RecordSelectId,
                                       ._totalComsumNum = TotalComsumNum,
                                       ._watchRemainNum = WatchRemainNum,
                                       ._dateTime = ADTime,
                                       ._name = Name});
}

} // namespace Qingya::GameLogic
