#pragma once

#include "game/storage/UserRecordModel.h"
#include "platform/core/DateTime.h"
#include "platform/core/Record.h"

#include <string>
#include <vector>

namespace Qingya::GameLogic {

namespace CreateRole {

// One bloodline card on offer.
struct BloodItem {
    int ID = 0;
    bool IsSelect = false;
    QINGYA_FIELDS(ID, IsSelect)
};

} // namespace CreateRole

// The character that is being made. It is kept across restarts, so leaving the game draws no new cards.
// Whoever changes the fields calls SaveData.
class CreateRoleModel final : public UserRecordModel {
public:
    // The blood stones that a player starts the game with.
    static constexpr int WelcomeBloodStones = 200;
    static constexpr int CardCount = 3;

    // The blood stones owned, those promised to the chosen cards included.
    int TotalStoneNum() const;

    // The cards. Dealing replaces those that are not picked, by weight from the unlocked bloodlines; the
    // first deal of a life is free, and whoever asks for another pays for it.
    void DealCards();
    void PayForDeal();
    void SetPicked(int slot, bool isPicked);
    std::vector<int> PickedBloods() const;

    // Puts a new name together from the table's three columns.
    void DrawName();

    // Ads: pays for one and counts it, and renews the allowance for the local day of `t`.
    void GrantAdReward();
    void RefreshAdTimes(DateTime t);

    void SaveData();

    std::vector<CreateRole::BloodItem> RecordSelectId; // empty until cards are drawn
    int TotalComsumNum = 0; // the price of the chosen cards, due when the life begins
    std::string Name;       // the last name drawn at random
    int WatchRemainNum = 0; // ads left...
    DateTime ADTime;        // ...on this day

private:
    void OnInit() override;

    void DropOfferOfUnknownCards();
};

} // namespace Qingya::GameLogic
