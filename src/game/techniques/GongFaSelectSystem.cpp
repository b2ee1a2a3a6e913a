/*
 * Links the technique choice to SkillSystem, supplying the main character for both drawing and
 * learning.
 */
#include "game/techniques/GongFaSelectSystem.h"

#include "game/roles/MainCharacterModel.h"
#include "game/techniques/Events.h"
#include "game/techniques/SkillSystem.h"

namespace Qingya::GameLogic {

void GongFaSelectSystem::RefreshGongFa() {
    const MainRole& role = GetModel<MainCharacterModel>()->MainRole();
    // The offer is not kept here; it exists only in the event, marked to play the effect.
    SendEvent(
        FillTreasureEvent{GetSystem<SkillSystem>()->SpawnRadomSkill(role, SkillSystem::OfferSize), true});
}

void GongFaSelectSystem::OnComfirm(int selectId) {
    GetSystem<SkillSystem>()->LearnSkill(GetModel<MainCharacterModel>()->MainRole(), selectId);
}

} // namespace Qingya::GameLogic
