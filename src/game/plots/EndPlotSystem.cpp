/*
 * Chooses one of four endings from the tribulation level and the partners' total favour, then lays
 * out its pages. SetTypeAndCanShowPlot must run first: GetCurrPlot walks the list it fills, and
 * GetEndPlot looks up the closing row by the type it sets.
 */
#include "game/plots/EndPlotSystem.h"

#include "adventure/tribulation/DuJieModel.h"
#include "config/ConfigManager.h"
#include "game/partners/Partner.h"
#include "game/partners/PartnersModel.h"

#include <algorithm>

namespace Qingya::GameLogic {

namespace {

constexpr int FavourLevelsOfTheBeloved = 15;
constexpr int LevelOfTheAscended = 6;

} // namespace

void EndPlotSystem::SetTypeAndCanShowPlot() {
    // The type must be set before the loop, because BelongsToEnding compares each row with it.
    _endPlotType = DecideType();
    _currPlotIndex = 0;
    _canShowPlot.clear();
    for (const auto& row : Config().PlotEnd.DataList()) {
        if (BelongsToEnding(row) && IsPage(row)) {
            _canShowPlot.push_back(&row);
        }
    }
}

cfg::EndPlotType EndPlotSystem::DecideType() {
    using enum cfg::EndPlotType;
    const bool isAscended = GetModel<DuJieModel>()->Level() >= LevelOfTheAscended;
    // Level 6 with favour 15 gives One, 6 with 14 Three, 5 with 15 Four, and 5 with 14 Two.
    if (GetModel<PartnersModel>()->GetAllPartnerFavoriteLevel() >= FavourLevelsOfTheBeloved) {
        return isAscended ? One : Four;
    }
    return isAscended ? Three : Two;
}

bool EndPlotSystem::BelongsToEnding(const cfg::Plots::PlotEndCfg& row) const {
    return std::ranges::count(row.PlotCondition, _endPlotType) > 0;
}

// Only a living friend gets a page.
bool EndPlotSystem::IsPage(const cfg::Plots::PlotEndCfg& row) {
    if (row.Stage != cfg::EndPlotStage::Partner) {
        return row.Stage != cfg::EndPlotStage::End;
    }
    const auto partner = row.PartnerID ? GetModel<PartnersModel>()->GetPartner(*row.PartnerID) : nullptr;
    return partner && partner->IsFavorite();
}

const cfg::Plots::PlotEndCfg* EndPlotSystem::GetCurrPlot() {
    // The index stops at the size of the list, so calls after the last page keep answering null.
    return _currPlotIndex < _canShowPlot.size() ? _canShowPlot[_currPlotIndex++] : nullptr;
}

const cfg::Plots::PlotEndCfg* EndPlotSystem::GetEndPlot() const {
    for (const auto& row : Config().PlotEnd.DataList()) {
        if (row.Stage == cfg::EndPlotStage::End && BelongsToEnding(row)) {
            return &row;
        }
    }
    return nullptr;
}

} // namespace Qingya::GameLogic
