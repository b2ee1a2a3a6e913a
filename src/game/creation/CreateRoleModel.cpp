#include "game/creation/CreateRoleModel.h"

#include "config/ConfigManager.h"
#include "framework/utils/TimeUtil.h"
#include "game/GameIds.h"
#include "game/difficulty/DifficultModel.h"
#include "game/helpers/RandomHelper.h"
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

// What a deal costs when the table sets no price.
constexpr int FallbackDealPrice = 2;
// A table that promises more for one ad is not believed, and the ad pays nothing.
constexpr int MostBloodStonesForAnAd = 100;

std::string DrawNamePiece(std::string cfg::NameCfg::*column) {
    std::vector<std::string> pieces;
    for (const auto& row : Config().Name.DataList()) {
        if (!(row.*column).empty()) {
            pieces.push_back(row.*column);
        }
    }
    return RandomHelper::Sample(pieces);
}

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

void CreateRoleModel::DealCards() {
    const int unlocked = GetArchitecture().GetModel<DifficultModel>()->UnlockedDiff();
    const std::vector<int> picked = PickedBloods();
    std::vector<WeightObject<int>> pool;
    for (const auto& row : Config().Blood.DataList()) {
        if (row.UnlockDifficult <= unlocked && std::ranges::count(picked, row.ID) == 0) {
            pool.emplace_back(row.ID, static_cast<float>(row.Weight));
        }
    }
    const std::vector<int> drawn = RandomHelper::SampleWeightSize(pool, CardCount);
    if (RecordSelectId.empty()) {
        RecordSelectId.resize(drawn.size());
    }
    auto next = drawn.begin();
    for (auto& card : RecordSelectId) {
        if (!card.IsSelect && next != drawn.end()) {
            card.ID = *next++;
        }
    }
    SaveData();
}

void CreateRoleModel::PayForDeal() {
    const int price = Config().Vertical.RefreashBloodNum;
    ItemHelper::AddItemByFlag(ItemFlag::BloodStone, price < 1 ? -FallbackDealPrice : -price);
}

void CreateRoleModel::SetPicked(int slot, bool isPicked) {
    auto& card = RecordSelectId.at(slot);
    if (std::exchange(card.IsSelect, isPicked) != isPicked) {
        const int price = Config().Blood[card.ID].BloodStoneCost;
        TotalComsumNum += isPicked ? price : -price;
        SaveData();
    }
}

std::vector<int> CreateRoleModel::PickedBloods() const {
    std::vector<int> bloods;
    for (const auto& card : RecordSelectId) {
        if (card.IsSelect) {
            bloods.push_back(card.ID);
        }
    }
    return bloods;
}

void CreateRoleModel::DrawName() {
    const std::string second = DrawNamePiece(&cfg::NameCfg::SecondName);
    const std::string third = DrawNamePiece(&cfg::NameCfg::ThirdName);
    Name = DrawNamePiece(&cfg::NameCfg::FirstName) + second + third;
    SaveData();
}

void CreateRoleModel::GrantAdReward() {
    const auto* row = Config().RewardStone.GetOrDefault(WatchRemainNum);
    if (row && row->RewardCount <= MostBloodStonesForAnAd) {
        ItemHelper::AddItemByFlag(ItemFlag::BloodStone, row->RewardCount);
    }
    --WatchRemainNum;
    SaveData();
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
