/*
 * Picks the stories of a year and leads the player through them. OnInit sorts the table's opening
 * rows by kind; SetNextYearPlot draws a main and a random one into WorldPlotModel, and an event
 * brings the partner tales. GetCurrentPlot starts the telling, NextPlot and SelectNextPlot move it
 * on, and SetCurrentPlot enters a step and writes it into the history. Stage, current step and
 * history live in the model, and the rumour searches read that history.
 */
#include "game/plots/WorldPlotSystem.h"

#include "config/ConfigManager.h"
#include "game/GameIds.h"
#include "game/helpers/RandomHelper.h"
#include "game/partners/Events.h"
#include "game/roles/MainCharacterSystem.h"
#include "game/world/WorldModel.h"

namespace Qingya::GameLogic {

bool WorldPlotSystem::IsMainPlotStart(const cfg::Plots::PlotWorldCfg& row) {
    return row.PlotType == cfg::Plots::PlotType::Start;
}

bool WorldPlotSystem::IsRandomPlotStart(const cfg::Plots::PlotWorldCfg& row) {
    return row.PlotType == cfg::Plots::PlotType::Random;
}

bool WorldPlotSystem::IsPartnerRandomPlotStart(const cfg::Plots::PlotWorldCfg& row) {
    return row.PlotType == cfg::Plots::PlotType::PartnerAttr;
}

void WorldPlotSystem::OnInit() {
    // Main and random openings are shelved by the year they belong to. Partner tales share one
    // list, as they may be drawn in whichever year a partner grows.
    _plots.Build(Config().PlotWorld.DataList(), [this](const WorldPlotNode& node) {
        if (IsMainPlotStart(node.Cfg)) {
            _yearMainPlots[node.GetYear()].push_back(&node);
        } else if (IsRandomPlotStart(node.Cfg)) {
            _yearRandomPlots[node.GetYear()].push_back(&node);
        } else if (IsPartnerRandomPlotStart(node.Cfg)) {
            _partnerRandomPlots.push_back(&node);
        } else {
            return false;
        }
        return true;
    });
    GetModel<WorldPlotModel>()->SetSystem(*this);
    RegisterEvent<YearAttrGrowCritEvents>({this, &WorldPlotSystem::InitYearPartnerRandomPlots});
}

// Main must come before random, because the model tells them apart by place. A missing one is
// added as null for the same reason. This only appends, so the model's list has to be empty
// beforehand.
void WorldPlotSystem::SetNextYearPlot() {
    auto& model = *GetModel<WorldPlotModel>();
    model.AddYearMainOrRandomPlot(GetFirstPlot(_yearMainPlots, CurrentYear()));
    model.AddYearMainOrRandomPlot(GetFirstPlot(_yearRandomPlots, CurrentYear()));
}

const WorldPlotNode* WorldPlotSystem::GetFirstPlot(const Graph::Shelves& openings, int year) {
    // Only openings that can be entered now take part in the draw. They are tested again when
    // told, as the character may have changed by then.
    std::vector<const WorldPlotNode*> open;
    std::ranges::copy_if(Graph::Shelf(openings, year), std::back_inserter(open),
                         [this](const WorldPlotNode* node) { return CanRunPlot(*node); });
    return RandomHelper::Sample(open);
}

void WorldPlotSystem::InitYearPartnerRandomPlots(const YearAttrGrowCritEvents& growth) {
    std::vector<PartnerAttrPlotData> tales;
    for (const std::string& name : growth.GrowCritPartner) {
        // Each partner draws from the full list, so two partners may get the same tale.
        if (const WorldPlotNode* tale = RandomHelper::Sample(_partnerRandomPlots)) {
            tales.push_back({tale->Id(), name});
        }
    }
    GetModel<WorldPlotModel>()->AddYearPartnerRandomPlots(tales);
}

const WorldPlotNode* WorldPlotSystem::GetFirstMainPlot() {
    return GetModel<WorldPlotModel>()->GetFirstMainPlot();
}

const WorldPlotNode* WorldPlotSystem::GetRandomMainPlot() {
    return GetModel<WorldPlotModel>()->GetRandomMainPlot();
}

const IPlotNode* WorldPlotSystem::GetCurrentPlot(WorldPlotModel& model) {
    return model.Stage == WorldPlotStage::Init ? NextStage(model) : model.CurrentPlot;
}

const IPlotNode* WorldPlotSystem::NextPlot(WorldPlotModel& model) {
    // There is no current step before the telling starts or after it ends. Only GetCurrentPlot
    // starts it.
    if (!model.CurrentPlot) {
        return nullptr;
    }
    const IPlotNode* next = GetNextPlot(model.CurrentPlot);
    // When a story has no further step, the next story of the year opens.
    return next ? SetCurrentPlot(model, next) : NextStage(model);
}

const IPlotNode* WorldPlotSystem::SelectNextPlot(WorldPlotModel& model, int id) {
    const IPlotNode* chosen = GetSelectPlot(model.CurrentPlot, id);
    return chosen ? SetCurrentPlot(model, chosen) : Record(model.CurrentPlot);
}

const IPlotNode* WorldPlotSystem::NextStage(WorldPlotModel& model) {
    using enum WorldPlotStage;
    // Normally the openings were picked when the year began; an empty list means that they still
    // have to be.
    if (model.MainAndRandomPlotsIsNull()) {
        SetNextYearPlot();
    }
    // The stage moves on before its opening is tried, so a refused opening is not offered again
    // this year. With no main story and a random one that can be entered, the first call passes
    // through Common and stops at Random.
    while (model.Stage != End) {
        const IPlotNode* opening = nullptr;
        if (model.Stage == Init) {
            model.Stage = Common;
            opening = model.GetFirstMainPlot();
        } else if (model.Stage == Common) {
            model.Stage = Random;
            opening = model.GetRandomMainPlot();
        } else if (model.Stage == Random) {
            model.Stage = Partner;
            opening = model.GetFirstPartnerPlot();
        } else {
            model.Stage = End;
            // Sent on the way from Partner to End. Later calls find the stage at End and skip the
            // loop, so it is not repeated.
            SendEvent<WorldPlotEndPlotEvent>();
        }
        // A refused opening leaves the step before it on show. Where there is none, the player would have
        // nothing to press, so the next story gets its turn.
        if (const IPlotNode* shown = opening ? SetCurrentPlot(model, opening) : nullptr) {
            return shown;
        }
    }
    return SetCurrentPlot(model, nullptr);
}

// Null clears the current step. A step that cannot be entered changes nothing, so the answer is
// the step shown before, or null if there was none.
const IPlotNode* WorldPlotSystem::SetCurrentPlot(WorldPlotModel& model, const IPlotNode* node) {
    if (!node) {
        model.CurrentPlot = nullptr;
    } else if (TryEnter(*node)) {
        model.CurrentPlot = node;
        const bool isPartnerTale = dynamic_cast<const WorldPartnerPlotNode*>(node) != nullptr;
        // A partner tale is noted under the year in which it is told, an ordinary step under the
        // year of its own row.
        model.AddHistory(dynamic_cast<const WorldPlotNode&>(*node),
                         isPartnerTale ? CurrentYear() : node->GetYear());
    }
    return Record(model.CurrentPlot);
}

// Each earlier plot that a step asks for counts once, so a step that names one twice can never be entered.
bool WorldPlotSystem::CanRunPlot(const IPlotNode& node) {
    std::unordered_set<int> named;
    for (const auto& condition : node.GetConds()) {
        const auto* earlier = condition ? condition->As<cfg::Plots::CondPrePlot>() : nullptr;
        // The insertion fails on a repeated id: conditions naming plots 7 and 7 refuse the step,
        // while 7 and 8 go on to the common test.
        if (earlier && !named.insert(earlier->Id).second) {
            return false;
        }
    }
    return PlotSystem::CanRunPlot(node);
}

bool WorldPlotSystem::DoReword(const IPlotNode& node) {
    PlotSystem::DoReword(node);
    if (node.Id() == PlotIds::LearnSectXinFa) {
        GetSystem<MainCharacterSystem>()->ChangeXinFa(XinFaIds::Sect);
    }
    return true;
}

std::optional<std::vector<const IPlotNode*>> WorldPlotSystem::GetPlotsWorldCfgByYear(int year) {
    const auto* steps = GetModel<WorldPlotModel>()->GetYearHistory(year);
    if (!steps || steps->empty()) {
        return std::nullopt;
    }
    return std::vector<const IPlotNode*>(steps->begin(), steps->end());
}

bool WorldPlotSystem::HasRumours(int year) {
    const auto steps = GetPlotsWorldCfgByYear(year);
    // The year's first step decides; later steps are not looked at.
    return steps && !steps->front()->Content().empty();
}

int WorldPlotSystem::GetCanShowPlotYear(int year) {
    if (HasRumours(year)) {
        return year;
    }
    // Earlier years are preferred. With rumours in 3 and 6 only, asking for 5 gives 3, and asking
    // for 2 gives 3 as well, by the search forwards. Getting the same year back means that nothing
    // earlier was found.
    const int earlier = GetLastCanShowPlotYear(year);
    return earlier != year ? earlier : GetNextCanShowPlotYear(year);
}

int WorldPlotSystem::GetLastCanShowPlotYear(int year) {
    for (int earlier = year - 1; earlier >= WorldModel::FirstYear; --earlier) {
        if (HasRumours(earlier)) {
            return earlier;
        }
    }
    return year;
}

int WorldPlotSystem::GetNextCanShowPlotYear(int year) {
    // The running year is included, as its first steps may have been told already.
    for (int later = year + 1; later <= CurrentYear(); ++later) {
        if (HasRumours(later)) {
            return later;
        }
    }
    return year;
}

int WorldPlotSystem::CurrentYear() {
    return GetModel<WorldModel>()->Year();
}

} // namespace Qingya::GameLogic
