/*
 * Takes achievements from judgement to reward. CheckAchieve puts the rows that are met on the
 * model's pop-up list, CheckPopupAchieve unlocks them a frame later and sends the event, and
 * GetFristUnLockAchieveDatas describes the list and pays what is due. Reading does not empty the
 * list; initEachGame does. The other methods look up table rows and work out the level from the
 * number unlocked.
 */
#include "game/achievements/AchieveSystem.h"

#include "config/ConfigManager.h"
#include "game/achievements/AchieveJudge.h"
#include "game/achievements/AchieveModel.h"
#include "game/achievements/Events.h"
#include "game/attributes/AttrSource.h"
#include "game/helpers/SavedRow.h"
#include "game/items/ItemHelper.h"
#include "game/roles/MainCharacterModel.h"
#include "game/roles/MainRole.h"
#include "game/storage/GameStorageSystem.h"

namespace Qingya::GameLogic {

namespace {

AchieveData DescribeAchievement(const cfg::Achievement::AchievementCfg& row, bool isNew) {
    return {.Id = row.ID,
            .Name = row.AchievementName,
            .DescAchieve = row.DescAchievent,
            .DescReward = row.DescReward,
            .group = row.Group,
            .simples = row.RewardToDaoJu,
            .headPortrait = row.RewardHeadPortrait,
            .frist = isNew};
}

} // namespace

void AchieveSystem::OnInit() {
    GetSystem<GameStorageSystem>()->Register(Achieved());
}

AchieveModel& AchieveSystem::Achieved() const {
    return *GetModel<AchieveModel>();
}

void AchieveSystem::initEachGame() {
    Achieved().ClearData();
}

void AchieveSystem::AddAchieveAttr() {
    for (const int id : Achieved().GetUnLockAchieveList()) {
        if (const auto* row = FindSavedRow(Config().Achievements, id, "achievement")) {
            GetModel<MainCharacterModel>()->MainRole().AddValues(row->CumulativeEffect, AttrSource::Achieve);
        }
    }
}

Task<> AchieveSystem::CheckAchieve(bool isPass) {
    auto& listed = Achieved().ListPopupAchieve;
    for (const auto& row : Config().Achievements.DataList()) {
        // A listed id may still be waiting for its unlock in the next frame, so both lists are
        // checked to keep it from being listed twice.
        const bool isOpen = !Achieved().IsHasAchieveById(row.ID) && std::ranges::count(listed, row.ID) == 0;
        if (isOpen && GetArchitecture().SendQuery(AchieveJudge(row, isPass))) {
            listed.push_back(row.ID);
        }
    }
    co_await NextFrame();
    CheckPopupAchieve();
}

void AchieveSystem::CheckPopupAchieve() {
    if (auto& achieved = Achieved(); !achieved.ListPopupAchieve.empty()) {
        // Unlocking marks the new ids as due and so must come before the event: a listener that
        // fetched the list at once would otherwise get the entries without their rewards being
        // paid.
        achieved.AddUnLockAchieveByList(achieved.ListPopupAchieve);
        Velk::TypeEventSystem::Global().Send<AchievePopupEvent>();
    }
}

std::vector<AchieveData> AchieveSystem::GetFristUnLockAchieveDatas() {
    std::vector<AchieveData> shown;
    for (const int id : Achieved().ListPopupAchieve) {
        if (const auto* row = FindSavedRow(Config().Achievements, id, "achievement")) {
            shown.push_back(DescribeAchievement(*row, true));
            // The claim succeeds once, so reading the list again shows the same entries without
            // paying.
            if (Achieved().ClaimReward(id)) {
                GetRewardByCfg(*row);
            }
        }
    }
    return shown;
}

// Pays without asking whether the reward is due, so the caller must have claimed it. A portrait is
// put on at once; if several are paid in one go, the last is worn.
void AchieveSystem::GetRewardByCfg(const AchievementCfg& row) {
    for (const auto& item : row.RewardToDaoJu) {
        ItemHelper::AddItem(item.Id, item.Num);
    }
    if (!row.RewardHeadPortrait.empty()) {
        Achieved().AchieveUnLockHeadPortrait(row.RewardHeadPortrait);
    }
}

std::vector<AchieveData> AchieveSystem::GetAchieveData(int group) {
    std::vector<AchieveData> shown;
    for (const auto* row : GetListByType(group)) {
        shown.push_back(DescribeAchievement(*row, false));
    }
    return shown;
}

std::vector<const AchieveSystem::AchievementCfg*> AchieveSystem::GetListByType(int group) {
    std::vector<const AchievementCfg*> rows;
    for (const auto& row : Config().Achievements.DataList()) {
        if (group == AllGroups || row.Group == group) {
            rows.push_back(&row);
        }
    }
    return rows;
}

const AchieveSystem::AchievementCfg* AchieveSystem::GetAchievementCfgById(int id) {
    return Config().Achievements.GetOrDefault(id);
}

const cfg::Achievement::AchieveLevelCfg* AchieveSystem::GetAchieveLevelCfgByLevel(int level) {
    return Config().AchieveLevel.GetOrDefault(level);
}

int AchieveSystem::GetCurAchieveLevel() const {
    int level = 0;
    for (const auto& row : Config().AchieveLevel.DataList()) {
        // The last row that qualifies wins, so the rows must stand in order of rising NeedNum.
        // With needs of 5, 10 and 20 for the IDs 1 to 3, 12 unlocked give level 2.
        if (row.NeedNum <= Achieved().GetUnLockAchieveNum()) {
            level = row.ID;
        }
    }
    return level;
}

std::pair<int, int> AchieveSystem::GetCurProgressByLevel(int level) const {
    // Adding 1 finds the next level only if the IDs run without gaps. With 12 unlocked at level 2
    // and a need of 20 for level 3, the result is {12, 20}.
    const auto* next = GetAchieveLevelCfgByLevel(level + 1);
    const auto* goal = next ? next : GetAchieveLevelCfgByLevel(level);
    return {Achieved().GetUnLockAchieveNum(), goal ? goal->NeedNum : 0};
}

float AchieveSystem::GetCurAchieveLevelEffect() const {
    const auto* row = GetAchieveLevelCfgByLevel(GetCurAchieveLevel());
    // Effect is in hundredths, so 15 gives 0.15; the cast comes first because an integer division
    // would drop the fraction. A level without a row gives 0.
    return row ? static_cast<float>(row->Effect) / 100 : 0;
}

} // namespace Qingya::GameLogic
