/*
 * Keeps a life's world stories and converts them to and from the saved record. Steps are held as
 * pointers and saved as ids, which the system looks up again on loading. Partner tales also carry
 * a partner's name, so they are built as nodes of their own and saved in separate lists.
 * WorldPlotSystem must have called SetSystem before tales are added or a record is loaded.
 */
#include "game/plots/WorldPlotModel.h"

#include "game/plots/WorldPlotSystem.h"
#include "game/storage/GlobalStorageSaveData.h"

namespace Qingya::GameLogic {

namespace {

// Saved in place of an opening that the year does not have.
constexpr int NoOpeningId = -1;

} // namespace

const WorldPlotNode* WorldPlotModel::Opening(std::size_t index) const {
    return index < _yearMainAndRandomPlots.size() ? _yearMainAndRandomPlots[index] : nullptr;
}

// Makes a new node for each tale, even when two share a table row, because the name and the link
// to the next tale differ. Growing the deque at its end does not move its elements, so the
// pointers given out stay good.
WorldPartnerPlotNode* WorldPlotModel::MakePartnerNode(const PartnerAttrPlotData& tale) {
    const WorldPlotNode* step = _system->GetWorldPlotNodeByID(tale.ID);
    return step ? &_partnerNodes.emplace_back(step->Cfg, tale.name) : nullptr;
}

void WorldPlotModel::AddYearPartnerRandomPlots(const std::vector<PartnerAttrPlotData>& tales) {
    _yearPartnerRandomPlots.clear();
    for (const auto& tale : tales) {
        if (WorldPartnerPlotNode* node = MakePartnerNode(tale)) {
            // Tales A, B and C become A to B to C. One that is missing from the table is skipped,
            // and its neighbours are linked directly.
            if (!_yearPartnerRandomPlots.empty()) {
                _yearPartnerRandomPlots.back()->AddNext(node);
            }
            _yearPartnerRandomPlots.push_back(node);
        }
    }
}

const WorldPlotNode* WorldPlotModel::GetFirstPartnerPlot() const {
    return _yearPartnerRandomPlots.empty() ? nullptr : _yearPartnerRandomPlots.front();
}

void WorldPlotModel::AddHistory(const WorldPlotNode& node, int year) {
    _yearPlotHistory[year].push_back(&node);
    _history.insert(node.Id());
}

// This year's partner tales stay: they are replaced when the next ones are added. Their nodes stay
// as well, since the history may point to them.
void WorldPlotModel::NextYear() {
    CurrentPlot = nullptr;
    Stage = WorldPlotStage::Init;
    _yearMainAndRandomPlots.clear();
}

void WorldPlotModel::ForgetLife() {
    NextYear();
    _yearPartnerRandomPlots.clear();
    _history.clear();
    _yearPlotHistory.clear();
    // The nodes go last, when no list points to them any more.
    _partnerNodes.clear();
}

void WorldPlotModel::MakeData(GlobalStorageSaveData& record) {
    record.YearPlotHistory.emplace();
    record._yearPartnerPlotsHistory.emplace();
    for (const auto& [year, steps] : _yearPlotHistory) {
        // Both maps get an entry for the year, even if one stays empty, so a year of tales alone
        // is still listed among the ordinary years.
        auto& ids = (*record.YearPlotHistory)[year];
        auto& tales = (*record._yearPartnerPlotsHistory)[year];
        for (const WorldPlotNode* step : steps) {
            if (const auto* tale = dynamic_cast<const WorldPartnerPlotNode*>(step)) {
                tales.push_back({tale->Id(), tale->name});
            } else {
                ids.push_back(step->Id());
            }
        }
    }

    auto& chain = record._yearPartnerRandomKVP.emplace();
    for (const WorldPartnerPlotNode* tale : _yearPartnerRandomPlots) {
        chain.Set(tale->name, tale->Id());
    }

    auto& openings = record._yearMainAndRandomPlots.emplace();
    for (const WorldPlotNode* opening : _yearMainAndRandomPlots) {
        // The place in the list tells main from random, so a gap must be saved too. A year with
        // only a random story 42 is saved as -1, 42.
        openings.push_back(opening ? opening->Id() : NoOpeningId);
    }
}

void WorldPlotModel::UseData(const GlobalStorageSaveData& record) {
    ForgetLife();
    RestoreHistory(record);

    if (record._yearPartnerRandomKVP) {
        std::vector<PartnerAttrPlotData> tales;
        for (const auto& [name, id] : *record._yearPartnerRandomKVP) {
            tales.push_back({id, name});
        }
        AddYearPartnerRandomPlots(tales);
    }

    for (const int id : record._yearMainAndRandomPlots.value_or(std::vector<int>())) {
        // An id without a row adds null, which keeps the other opening in its place.
        AddYearMainOrRandomPlot(_system->GetWorldPlotNodeByID(id));
    }
}

// Partner tales close their year, so putting them after the other steps restores the order of telling.
void WorldPlotModel::RestoreHistory(const GlobalStorageSaveData& record) {
    if (record.YearPlotHistory) {
        for (const auto& [year, ids] : *record.YearPlotHistory) {
            _yearPlotHistory.Set(year, {}); // A year of tales alone keeps its place, too.
            for (const int id : ids) {
                if (const WorldPlotNode* step = _system->GetWorldPlotNodeByID(id)) {
                    AddHistory(*step, year);
                }
            }
        }
    }
    if (record._yearPartnerPlotsHistory) {
        for (const auto& [year, tales] : *record._yearPartnerPlotsHistory) {
            for (const auto& tale : tales) {
                if (const WorldPlotNode* step = MakePartnerNode(tale)) {
                    AddHistory(*step, year);
                }
            }
        }
    }
}

} // namespace Qingya::GameLogic
