/*
 * Runs the talks with partners. StartPlot counts the talk and asks GetPlot where to begin;
 * NextPlot and SelectAB move on from the current step. All three pass their step to
 * SetCurrentPlot, which enters it, remembers it in the PartnerPlot and carries out a death if the
 * step tells of one. LastPlotId outlasts the talk, and from it GetPlot picks up the story the next
 * time.
 */
#include "game/plots/PartnerPlotSystem.h"

#include "config/ConfigManager.h"
#include "game/helpers/RandomHelper.h"
#include "game/partners/Partner.h"
#include "game/partners/PartnerSystem.h"
#include "game/partners/PartnersModel.h"
#include "game/team/TeamModel.h"

namespace Qingya::GameLogic {

using cfg::Plots::PlotEvent;
using cfg::Plots::PlotType;

bool PartnerPlotSystem::IsPlotStart(const cfg::Plots::PlotPartnerCfg& row) {
    return row.PlotType == PlotType::Start;
}

void PartnerPlotSystem::OnInit() {
    _plots.Build(Config().PlotPartner.DataList(), [this](const PartnerPlotNode& node) {
        // Cold words are filed apart, so GetPlot can't take one for the opening of the real story.
        if (node.GetPlotType() == PlotType::PartnerHate) {
            _hatePlots[node.GetPartnerId()].push_back(&node);
        } else if (IsPlotStart(node.Cfg)) {
            _partnerPlots[node.GetPartnerId()].push_back(&node);
        } else {
            return false;
        }
        return true;
    });
}

void PartnerPlotSystem::NextYear() {
    for (const auto& partner : GetModel<PartnersModel>()->Partner()) {
        partner->plot.OnNextYear();
    }
}

const IPlotNode* PartnerPlotSystem::StartPlot(Partner& partner, const PartnersModel& partnersModel) {
    // The old value is tested: the first call of the year sees 0 and begins a talk, while later
    // ones answer the step under way, or null if the talk is over. The talk is used up even when
    // its first step can't be entered.
    if (partner.plot.RoundTalkTimes++ > 0) {
        return partner.plot.CurrentPlot;
    }
    return SetCurrentPlot(partner.plot, GetPlot(partner, partnersModel));
}

const IPlotNode* PartnerPlotSystem::GetPlot(const Partner& partner,
                                            const PartnersModel& partnersModel) const {
    const auto firstOf = [&](const Graph::Shelves& openings) {
        const auto own = Graph::Shelf(openings, partner.ID());
        return own.empty() ? nullptr : own.front();
    };
    const auto isBefriended = [&](int id) {
        const auto rival = partnersModel.GetPartner(id);
        return rival && rival->IsFavorite();
    };
    // One befriended rival is enough, and this comes before any look at the story's progress.
    if (std::ranges::any_of(partner.ExclusiveId(), isBefriended)) {
        return firstOf(_hatePlots);
    }
    // A story also begins anew when the tables no longer have the step at which it paused.
    const PartnerPlotNode* last =
        partner.plot.LastPlotId != 0 ? _plots.Find(partner.plot.LastPlotId) : nullptr;
    if (!last) {
        return firstOf(_partnerPlots);
    }
    // A talk that stopped at a SelectA step shows that step again so that the choice can still be
    // made; from other steps it goes on to a random follower.
    return last->EventType() == PlotEvent::SelectA ? last : RandomHelper::Sample(last->Next);
}

const IPlotNode* PartnerPlotSystem::NextPlot(PartnerPlot& plot) {
    // A pause ends the talk although the step may have followers. LastPlotId still names the
    // pausing step, so the next talk begins behind it.
    const bool pauses = plot.CurrentPlot && plot.CurrentPlot->GetPlotType() == PlotType::PartnerPause;
    return SetCurrentPlot(plot, pauses ? nullptr : GetNextPlot(plot.CurrentPlot));
}

const IPlotNode* PartnerPlotSystem::SelectAB(PartnerPlot& plot, int id) {
    const IPlotNode* chosen = GetSelectPlot(plot.CurrentPlot, id);
    return chosen ? SetCurrentPlot(plot, chosen) : plot.CurrentPlot;
}

const IPlotNode* PartnerPlotSystem::SetCurrentPlot(PartnerPlot& plot, const IPlotNode* node) {
    if (!node) {
        SendEvent<PartnerEndTalkPlotEvent>();
        return plot.CurrentPlot = nullptr;
    }
    if (!TryEnter(*node)) {
        return Record(plot.CurrentPlot);
    }
    plot.CurrentPlot = node;
    // Steps of type None are shown but leave no mark, so a later talk resumes from the last marked
    // step before them.
    if (node->GetPlotType() != PlotType::None) {
        plot.LastPlotId = node->Id();
        plot.PlotHistory.push_back(node->Id());
    }
    if (node->EventType() == PlotEvent::PartnerDead) {
        // This comes after the last write to plot, which belongs to a partner who may now go. The
        // node is part of the graph and can still be recorded.
        PartnerDead(*node);
    }
    return Record(node);
}

bool PartnerPlotSystem::DoReword(const IPlotNode& node) {
    PlotSystem::DoReword(node);
    // The cast throws std::bad_cast if the step comes from another story table.
    const auto& row = dynamic_cast<const PartnerPlotNode&>(node).Cfg;
    const auto partner = GetModel<PartnersModel>()->GetPartner(row.PartnerId);
    if (partner && row.RewardFavorite > 0) {
        GetSystem<PartnerSystem>()->AddFavoriteXp(partner, row.RewardFavorite);
    }
    return true;
}

void PartnerPlotSystem::PartnerDead(const IPlotNode& node) {
    const auto& partners = *GetModel<PartnersModel>();
    const auto dead = partners.GetPartner(node.GetPartnerId());
    if (!dead) {
        return;
    }
    for (const int id : dead->ExclusiveId()) {
        if (const auto rival = partners.GetPartner(id)) {
            rival->Favorite = 0;
            rival->FavoriteLevel = 0;
            // A fresh plot also sets LastPlotId and RoundTalkTimes to 0, so the rival's story
            // starts over and a talk is possible again this year.
            rival->plot = {};
        }
    }
    GetSystem<PartnerSystem>()->PartnerDead(dead->ID());
    GetModel<TeamModel>()->PartnerDead(dead->ID());
}

} // namespace Qingya::GameLogic
