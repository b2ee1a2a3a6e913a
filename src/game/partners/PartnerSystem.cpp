/*
 * Runs the partners' side of a life: it fills PartnersModel at the start, grows everyone once a
 * year and rolls who appears on the map. The main character's charm raises both the chance of
 * double growth and the chance of appearing. Favour comes in through AddFavoriteXp, and
 * UpFavoriteLevel turns it into a level with its growth, techniques and notifications.
 */
#include "game/partners/PartnerSystem.h"

#include "config/ConfigManager.h"
#include "game/bloodlines/BloodHelper.h"
#include "game/bloodlines/BloodSystem.h"
#include "game/items/ItemSystem.h"
#include "game/partners/Events.h"
#include "game/partners/PartnersModel.h"
#include "game/roles/MainCharacterModel.h"
#include "game/team/Commands.h"
#include "game/techniques/SkillSystem.h"
#include "game/world/WorldModel.h"
#include "platform/core/Numbers.h"
#include "platform/core/Random.h"

namespace Qingya::GameLogic {
namespace {

constexpr int MostPartnerBloods = 3;
constexpr int WuShiShengTiOfferSize = 6;
constexpr float CritGrowthFactor = 2;

} // namespace

// Partners are appended, so PartnersModel must have emptied its list before this runs.
void PartnerSystem::CreateNewWorld(const CreateCfg&) {
    const bool blessed = BloodHelper::GetWuShiShenTi(Character().Bloods);
    for (const auto& row : Config().Partner.DataList()) {
        auto partner = std::make_shared<Partner>(row);
        GetSystem<SkillSystem>()->ChangeXinFa(*partner, row.XinfaId);
        // The blessing gives the full three bloodlines; otherwise the number is rolled, starting
        // at 1.
        const int count = blessed ? MostPartnerBloods : Random::Range(1, MostPartnerBloods + 1);
        for (const int id :
             GetSystem<BloodSystem>()->GetRandomBloods(cfg::Bloods::BloodType::COMMON, count)) {
            partner->AddBlood(id);
        }
        GetModel<PartnersModel>()->AddPartner(std::move(partner));
    }
    BloodHelper::AddBonus(Character(), BloodIds::WuShiShengTi);
    RefreshPartner();
}

void PartnerSystem::NextYear() {
    const auto& constants = Config().Vertical;
    const float charm = Character().GetFinalRoleAttrValue(AttrType::ML);
    // For example, charm 50 with a factor of 0.002 and a base of 0.05 gives a chance of 0.15.
    const float critChance = charm * constants.ZhuJieMeiLiZengJiaBaoJiGaiLV + constants.PartnerCritRating;

    YearAttrGrowCritEvents doubled;
    for (const PartnerPtr& partner : GetModel<PartnersModel>()->Partner()) {
        partner->YearAttrGrowCrit = Random::Value() <= critChance;
        partner->AddValues(partner->Cfg().GrowAttrs, AttrSource::Year,
                           partner->YearAttrGrowCrit ? CritGrowthFactor : 1);
        // Strangers can grow double as well, but only befriended partners are announced.
        if (partner->YearAttrGrowCrit && partner->IsFavorite()) {
            doubled.GrowCritPartner.push_back(partner->Name);
        }
    }
    SendEvent(doubled);
    RefreshPartner();
}

// Uses the year that WorldModel reports at the call, so the year must have advanced before the new
// cast is rolled.
void PartnerSystem::RefreshPartner() {
    const int year = GetModel<WorldModel>()->Year();
    const float charmBonus = Character().GetFinalRoleAttrValue(AttrType::ML) *
                             Config().Vertical.ZhuJieMeiLiZengJiaHuoBanChuXianGaiLv;
    for (const PartnerPtr& partner : GetModel<PartnersModel>()->Partner()) {
        // The roll comes last, so partners who are too early or already at full favour use up no
        // random number. A bonus of 0.1 and a ShowRating of 0.3 make a threshold of 0.4.
        partner->IsShow = year >= partner->ShowYear() && !partner->IsFavoriteFull() &&
                          Random::Value() < charmBonus + partner->Cfg().ShowRating;
    }
}

std::vector<PartnerPtr> PartnerSystem::GetSubBuildingPartners(int buildingId) {
    // The plain auto copies the list, so erasing here leaves the model's own list whole. The
    // partners themselves are shared, not copied.
    auto partners = GetModel<PartnersModel>()->Partner();
    std::erase_if(partners, [&](const PartnerPtr& partner) { return partner->BuildingId() != buildingId; });
    return partners;
}

std::vector<PartnerPtr> PartnerSystem::GetShowPartners(int buildingId) {
    auto partners = GetSubBuildingPartners(buildingId);
    std::erase_if(partners, [](const PartnerPtr& partner) { return !partner->IsShow || partner->IsTalk(); });
    return partners;
}

void PartnerSystem::AddFavoriteXp(PartnerPtr partner, int inc) {
    if (!partner->IsFavoriteFull()) {
        // Saturates, so a huge gain cannot wrap round to a negative favour.
        partner->Favorite = SaturatingAdd(partner->Favorite, inc);
        UpFavoriteLevel(std::move(partner));
    }
}

// With 250 favour and 100 needed, the partner rises one level and keeps 150; even if that is
// enough for the next level, it takes another call.
void PartnerSystem::UpFavoriteLevel(PartnerPtr partner) {
    const int needed = partner->NextFavoriteXp();
    // The full check is needed besides the comparison, because NextFavoriteXp returns 1 at the
    // last level and 1 favour would pass.
    if (partner->IsFavoriteFull() || partner->Favorite < needed) {
        return;
    }
    // Both values are read before the level goes up: entry 0 belongs to the step from level 0 to
    // 1, and only that step starts from a stranger.
    const int yearsOfGrowth = partner->Cfg().FavorabilityAddYear.at(partner->FavoriteLevel);
    const bool wasStranger = !partner->IsFavorite();
    partner->Favorite -= needed;
    ++partner->FavoriteLevel;

    if (wasStranger) {
        SendCommand(NewPartnerCommand(partner));
    }
    if (yearsOfGrowth > 0) {
        // The years act as a factor: 3 adds the yearly growth three times over in one go.
        partner->AddValues(partner->Cfg().GrowAttrs, AttrSource::FavoriteLevelUp,
                           static_cast<float>(yearsOfGrowth));
    }

    SkillSystem& skillSystem = *GetSystem<SkillSystem>();
    const bool blessed = BloodHelper::GetWuShiShenTi(Character().Bloods);
    auto skills =
        skillSystem.SpawnRadomSkill(*partner, blessed ? WuShiShengTiOfferSize : SkillSystem::OfferSize);
    // The partner learns the whole offer; there is no choice to make.
    for (const Skill& skill : skills) {
        skillSystem.LearnSkill(*partner, skill.Id());
    }
    SendEvent(FavoriteLevelUpEvent{std::move(partner), std::move(skills)});
}

void PartnerSystem::PartnerDead(int id) {
    const PartnerPtr partner = GetModel<PartnersModel>()->GetPartner(id);
    if (!partner) {
        return;
    }
    // Takes the front piece again and again because UnEquip changes the list being emptied. This
    // has to happen before the partner leaves the model, or its pieces would not return to the
    // package.
    while (!partner->Equipment().empty()) {
        GetSystem<ItemSystem>()->UnEquip(*partner, partner->Equipment().front());
    }
    GetModel<PartnersModel>()->PartnerDead(id);
}

void PartnerSystem::ClearPartnerAddAttr(const TeamMembers& entries) {
    // Each entry must hold a partner, as the pointer is dereferenced directly.
    for (const auto& [position, partner] : entries) {
        BloodHelper::ClearBonus(*partner, BloodIds::BenYuanShengTi);
    }
}

MainRole& PartnerSystem::Character() {
    return GetModel<MainCharacterModel>()->MainRole();
}

} // namespace Qingya::GameLogic
