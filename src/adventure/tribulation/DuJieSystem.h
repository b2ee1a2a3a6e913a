#pragma once

#include "config/Enums.h"
#include "config/du_jie/DuJie.h"
#include "framework/architecture/Roles.h"
#include "game/start/Contracts.h"
#include "platform/core/OrderedMap.h"

#include <optional>

namespace Qingya::GameLogic {

class MainRole;

// The tribulation: a series of thunder strikes, each survived by stopping a cursor on a safe area. Surviving
// all raises the cultivation level; one miss costs attributes and closes the platform for the year.
// Nothing of an attempt is saved.
class DuJieSystem final : public Velk::AbstractSystem, public IWorldSystem {
public:
    // Asks for the platform's red dot to be looked at again.
    struct DuJieCheckEvent {};

    using AttrAmounts = OrderedMap<cfg::Role::AttrType, int>;

    int ThunderNum = 0;       // Strikes survived in this attempt.
    bool IsWatchAd = false;   // The gold areas of this attempt are doubled.
    bool IsDuJieFail = false; // An attempt has failed in `CurrYear`.
    int CurrYear = 0;

    void CreateNewWorld(const CreateCfg& cfg) override;
    void NextYear() override;
    void ReCoverRegister() override;

    // The row of the level reached and that of the level to attempt. Null where the table ends.
    const cfg::DuJie::LevelCfg* GetCurrLevelCfg();
    const cfg::DuJie::LevelCfg* GetCurrDuJieLevelCfg();

    // What an attempt needs.
    float GetMainRoleAttrSum();
    std::optional<int> GetCurrentNeedAttrSum();
    bool AttrIsEnought(); // The sum is above the requirement.
    bool EnergyIsEnough();
    bool IsHaveSpecialBlood();
    bool IsReachUpLimit();

    // Whether an attempt may be made now; a sum equal to the requirement will do. The first check that
    // passes in a new year forgets an old failure.
    bool IsMeetDuJieCondition();
    void CheckAndSendDuJieRedDot();

    // Pays and begins an attempt. The caller has checked the conditions.
    void EnterDuJie();
    void DoCost();
    void ClearThunderNumAndArea();

    // Lays out the coming strike, if there is one. Areas are in percent, whatever the drawn track's width.
    void SetDuJieAreaAndPos(float trackWidth);
    void DoubleGoldArea(float trackWidth);

    // Judges and counts a stop of the cursor, given by its centre and its width.
    cfg::ThunderAreaType StartDuJie(float pos, float area);
    void AddAttr(cfg::ThunderAreaType type);

    // Goes on after a strike: to the next one, to success or to failure.
    void DealWithDuJieStatus(cfg::ThunderAreaType type);

    // Turns the missed strike into a perfect one.
    void Resurrection();

    // How far the attempt has come.
    int GetThunderNum();
    bool IsDuJieCompleted();
    const OrderedMap<cfg::ThunderAreaType, int>& GetAllThunderArea() const { return _thunderArea; }
    static bool IsEnterNextDuJie(cfg::ThunderAreaType type) { return type != cfg::ThunderAreaType::None; }

    // Success. The rewards are those of the level reached, once for every strike.
    void DuJieSuccess();
    AttrAmounts GetAttrRewads();

    // Failure. The loss is that of the level attempted and lasts for the life.
    void SetDuJieFailStatus(bool hasFailed);
    void SetFailDuJieDamage();
    AttrAmounts GetAttrDamage();

private:
    void OnInit() override;

    MainRole& Cultivator();
    const cfg::DuJie::LevelCfg& AttemptedLevel();
    void SurviveStrike(cfg::ThunderAreaType type);
    void SetSuccDuJieReward();

    OrderedMap<cfg::ThunderAreaType, int> _thunderArea;

    // Success raises the level, and with it the number of strikes that `IsDuJieCompleted` compares with.
    bool _hasSucceeded = false;
};

} // namespace Qingya::GameLogic
