/*
 * Builds the player's character for a new life, restores its links after a load and turns granted
 * experience into levels. The character itself lives in MainCharacterModel and is fetched anew by
 * each method that needs it. Creation fills in the attributes first, then reads the final value
 * that sets the energy, and registers the listeners last.
 */
#include "game/roles/MainCharacterSystem.h"

#include "adventure/tribulation/DuJieSystem.h"
#include "config/ConfigManager.h"
#include "game/bloodlines/BloodHelper.h"
#include "game/resources/ResModel.h"
#include "game/roles/Events.h"
#include "game/roles/MainCharacterModel.h"
#include "game/techniques/SkillSystem.h"
#include "game/treasures/TreasuresModel.h"
#include "game/upgrades/HeavenMainModel.h"
#include "platform/core/Numbers.h"

#include <algorithm>

namespace Qingya::GameLogic {
namespace {

constexpr int MaxLevelsPerGrant = 2;

// Direct bloodlines, then those that add to plot rewards, then the rest; unknown ids lead.
std::vector<int> InOrderOfEffect(std::vector<int> bloods) {
    // The sort is stable, so bloodlines of the same kind keep the order in which they were chosen.
    std::ranges::stable_sort(bloods, {}, [](int id) {
        const auto* row = Config().Blood.GetOrDefault(id);
        return row ? row->BloodBassType : cfg::Bloods::BloodBassType{};
    });
    return bloods;
}

} // namespace

void MainCharacterSystem::CreateNewWorld(const CreateCfg& cfg) {
    GetModel<MainCharacterModel>()->SetMainRole(std::make_shared<MainRole>());
    MainRole& role = Character();
    role.Name = cfg.name;
    role.Attrs = AttrSystem::CreateMainRoleAttrs();
    // Must come before SetTl below, whose final value would otherwise lack the treasure
    // multiplier.
    AttachModels(role);

    for (const auto& pair : Config().Vertical.MainroleInitAttrs) {
        role.SetValue(pair.Type, pair.Value, AttrSource::Origin);
    }
    for (const auto& [type, upgrade] : GetModel<HeavenMainModel>()->RecordAttr) {
        role.AddValue(type, upgrade.EffectNum, AttrSource::Upgrade);
    }
    for (const int id : InOrderOfEffect(cfg.bloods)) {
        role.AddBlood(id);
    }
    ChangeXinFa(XinFaIds::Initial);

    // What the two team bloodlines are worth while the team is still empty.
    BloodHelper::AddBonus(role, BloodIds::BenYuanShengTi);
    BloodHelper::AddBonus(role, BloodIds::TianShaZhiTi);

    // Read only now, when the origin, upgrade and bloodline amounts are all in.
    SetTl(ToInt(role.GetFinalRoleAttrValue(AttrType::TL)));
    // Registered last, so that filling in the starting values sets off none of these listeners.
    WatchAscensionAttrs(role);
}

void MainCharacterSystem::ReCoverRegister() {
    WatchAscensionAttrs(Character());
    AttachModels(Character());
    // The listeners speak up only on a later change, so the loaded values need one request of
    // their own.
    RequestDuJieCheck();
}

int MainCharacterSystem::AddXp(int addXp) {
    MainRole& role = Character();
    // With WX at 50, a grant of 30 becomes (50 / 100 + 1) * 30 = 45.
    const int gained =
        ToInt((role.GetFinalRoleAttrValue(AttrType::WX) / 100 + 1) * static_cast<float>(addXp));
    role.Xp = SaturatingAdd(role.Xp, gained);
    for (int i = 0; i < MaxLevelsPerGrant; ++i) {
        LevelUp();
    }
    // At the last level any surplus is discarded and Xp reads -1, yet the full gain is still
    // returned.
    if (role.GetNexLvXp() == MainRole::NoMoreXp) {
        role.Xp = MainRole::NoMoreXp;
    }
    return gained;
}

bool MainCharacterSystem::LevelUp() {
    MainRole& role = Character();
    const int needed = role.GetNexLvXp();
    // The first test is needed because NoMoreXp is -1: without it any Xp from 0 up would pass as
    // enough.
    if (needed == MainRole::NoMoreXp || role.Xp < needed) {
        return false;
    }
    // The surplus carries over: 130 points against a need of 100 leave 30. Both fields change
    // before the events go out, so handlers and the technique offer see the new level.
    role.Xp -= needed;
    ++role.Level;
    SendEvent(LevelUpEvent{GetSystem<SkillSystem>()->SpawnRadomSkill(role, SkillSystem::OfferSize)});
    SendEvent(RefreshRoleViewEvent{&role, GetModel<ResModel>()});
    return true;
}

void MainCharacterSystem::ChangeXinFa(int id) {
    GetSystem<SkillSystem>()->ChangeXinFa(Character(), id);
}

void MainCharacterSystem::SetTl(int num) {
    GetModel<ResModel>()->SetEnergy(num + Config().Vertical.InitMaxEnergy);
}

std::string MainCharacterSystem::GetAttrDesc(AttrType type) const {
    const auto* row = Config().Attr.GetByKey(type);
    return row ? row->Desc : std::string();
}

MainRole& MainCharacterSystem::Character() {
    return GetModel<MainCharacterModel>()->MainRole();
}

void MainCharacterSystem::AttachModels(MainRole& role) {
    role.Attach(*GetModel<TreasuresModel>(), *GetModel<ResModel>());
}

void MainCharacterSystem::WatchAscensionAttrs(MainRole& role) {
    for (const AttrType type : {AttrType::LD, AttrType::GG, AttrType::QX}) {
        role.RegisterOnValueChanged(type, {this, &MainCharacterSystem::RequestDuJieCheck});
    }
}

void MainCharacterSystem::RequestDuJieCheck() {
    SendEvent<DuJieSystem::DuJieCheckEvent>();
}

} // namespace Qingya::GameLogic
