#pragma once

#include "game/plots/PartnerPlot.h"
#include "game/roles/RoleData.h"

namespace Qingya::GameLogic {

// A partner as the run record saves it: a role, with its favour and its own story.
struct PartnerData : RoleData {
    int Favorite = 0;
    int FavoriteLevel = 0;
    PartnerPlotData plot;
    int ID = 0;
    bool IsShow = false;
    bool YearAttrGrowCrit = false;

    QINGYA_FIELDS(_equipment, Attrs, Bloods, Name, PlotAddAttr, Xinfa, SkillData, WhenAtachiveAtrAddValue,
                  Favorite, FavoriteLevel, plot, ID, IsShow, YearAttrGrowCrit)
};

} // namespace Qingya::GameLogic
