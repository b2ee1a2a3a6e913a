#pragma once

#include "config/buildings/Buildings.h"
#include "config/skills/Effects.h"

namespace Qingya::cfg::Partners {

inline constexpr std::string_view GroupName = "Partners";

// Someone who can be befriended and fights beside the main character.
struct PartnerCfg final : Row<PartnerCfg> {
    int ID = 0;
    Role::Gender Gender{};
    std::vector<int> ExclusiveId; // rivals
    std::vector<const PartnerCfg*> ExclusiveId_Ref;
    std::string IconId;
    int ShowYear = 0;     // the first year of showing
    float ShowRating = 0; // the yearly chance of showing
    int BuildingId = 0;
    const Buildings::BuildingCfg* BuildingId_Ref = nullptr;
    int XinfaId = 0;
    const Skills::XinFaCfg* XinfaId_Ref = nullptr;
    std::vector<Role::AttrPair> BaseAttrs;
    std::vector<Role::AttrPair> GrowAttrs; // a year
    std::string Name;
    std::vector<int> PredicateFavorability; // favour needed for each level in turn
    std::vector<int> FavorabilityAddYear;   // years of growth that each level grants
    std::string IconAtlas;

    QINGYA_ROW(PartnerCfg, ID, Gender, ExclusiveId, IconId, ShowYear, ShowRating, BuildingId, XinfaId,
               BaseAttrs, GrowAttrs, Name, PredicateFavorability, FavorabilityAddYear, IconAtlas)
    QINGYA_REFERENCES(ExclusiveId, BuildingId, XinfaId)
};

using Partner = MapTable<"Partners.Partner", &PartnerCfg::ID>;

} // namespace Qingya::cfg::Partners
