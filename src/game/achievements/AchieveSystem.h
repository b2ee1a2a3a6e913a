#pragma once

#include "config/achievement/Achievements.h"
#include "framework/architecture/Architecture.h"
#include "game/start/Contracts.h"
#include "platform/core/Task.h"

#include <string>
#include <utility>
#include <vector>

namespace Qingya::GameLogic {

class AchieveModel;

// One achievement as the screens show it.
struct AchieveData {
    int Id = 0;
    std::string Name;
    std::string DescAchieve;
    std::string DescReward;
    int group = 0;
    std::vector<cfg::Items::Simple> simples; // the items that it pays
    std::string headPortrait;
    bool frist = false; // unlocked just now
};

// Judges a life at its end, pays what it has achieved, and lets that strengthen every later life.
class AchieveSystem final : public Velk::AbstractSystem, public IWorldSystem {
public:
    using AchievementCfg = cfg::Achievement::AchievementCfg;

    // The group that stands for the whole table.
    static constexpr int AllGroups = 0;

    void CreateNewWorld(const CreateCfg&) override { AddAchieveAttr(); }
    void NextYear() override {}
    void ReCoverRegister() override {}

    // Forgets what the last life saw. Comes before a life is begun or continued.
    void initEachGame();
    // Gives the main character the attributes of every unlocked achievement.
    void AddAchieveAttr();

    // The end of a life, completed (`isPass`) or not: finds what it achieved, and a frame later unlocks it.
    Task<> CheckAchieve(bool isPass);
    // That second half. Sends AchievePopupEvent unless nothing was found.
    void CheckPopupAchieve();
    // What the pop-up lists. Each achievement is paid the first time that it is listed.
    std::vector<AchieveData> GetFristUnLockAchieveDatas();
    void GetRewardByCfg(const AchievementCfg& row);

    // The book. A missing row is null.
    static std::vector<AchieveData> GetAchieveData(int group);
    static std::vector<const AchievementCfg*> GetListByType(int group);
    static const AchievementCfg* GetAchievementCfgById(int id);
    static const cfg::Achievement::AchieveLevelCfg* GetAchieveLevelCfgByLevel(int level);

    // The level that the number of achievements earns, from 0.
    int GetCurAchieveLevel() const;
    // How many are unlocked, and how many the level after this one needs; at the top, how many this one did.
    std::pair<int, int> GetCurProgressByLevel(int level) const;
    // The share by which the best equipment drops more often.
    float GetCurAchieveLevelEffect() const;

private:
    void OnInit() override;

    AchieveModel& Achieved() const;
};

} // namespace Qingya::GameLogic
