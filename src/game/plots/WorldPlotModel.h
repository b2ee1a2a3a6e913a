#pragma once

#include "framework/architecture/Architecture.h"
#include "game/plots/PartnerAttrPlotData.h"
#include "game/plots/PlotNode.h"
#include "game/start/Contracts.h"
#include "platform/core/OrderedMap.h"

#include <deque>
#include <unordered_set>
#include <vector>

namespace Qingya::GameLogic {

class WorldPlotSystem;

// The order in which a year's stories are told: the main one, a random one, then the partners' growth.
enum class WorldPlotStage { Init = 1, Common, Random, Partner, End };

// The stories picked for this year, how far they have been told, and all that was told in this life.
//
// The life is saved before a year's stories begin, so a continued life hears the same ones again.
class WorldPlotModel final : public Velk::AbstractModel, public IWorldModel, public IStorageOperation {
public:
    using Steps = std::vector<const WorldPlotNode*>;

    // This year's openings: first the main story, then the random one. Either may be null.
    void AddYearMainOrRandomPlot(const WorldPlotNode* node) { _yearMainAndRandomPlots.push_back(node); }
    bool MainAndRandomPlotsIsNull() const { return _yearMainAndRandomPlots.empty(); }
    const WorldPlotNode* GetFirstMainPlot() const { return Opening(0); }
    const WorldPlotNode* GetRandomMainPlot() const { return Opening(1); }

    // Replaces this year's partner tales, and chains them so that each leads to the next.
    void AddYearPartnerRandomPlots(const std::vector<PartnerAttrPlotData>& tales);
    const WorldPlotNode* GetFirstPartnerPlot() const;

    // What has been told: the ids of the whole life, and one year's steps in order (null if it has none).
    void AddHistory(const WorldPlotNode& node, int year);
    const std::unordered_set<int>& GetHistory() const { return _history; }
    const Steps* GetYearHistory(int year) const { return _yearPlotHistory.Find(year); }

    // Who turns saved ids back into steps.
    void SetSystem(const WorldPlotSystem& system) { _system = &system; }

    void CreateNewWorld(const CreateCfg&) override { ForgetLife(); }
    void NextYear() override;
    void UseData(const GlobalStorageSaveData& record) override;
    void MakeData(GlobalStorageSaveData& record) override;
    void ClearData() override {}

    const IPlotNode* CurrentPlot = nullptr;
    WorldPlotStage Stage = WorldPlotStage::Init;

private:
    void ForgetLife();
    const WorldPlotNode* Opening(std::size_t index) const;
    // Null when the table no longer has the tale.
    WorldPartnerPlotNode* MakePartnerNode(const PartnerAttrPlotData& tale);
    void RestoreHistory(const GlobalStorageSaveData& record);

    const WorldPlotSystem* _system = nullptr;
    Steps _yearMainAndRandomPlots;
    std::vector<WorldPartnerPlotNode*> _yearPartnerRandomPlots;
    std::unordered_set<int> _history;
    OrderedMap<int, Steps> _yearPlotHistory;
    // Unlike the table's steps, partner tales are made as a life goes on, and last as long as it does.
    std::deque<WorldPartnerPlotNode> _partnerNodes;
};

} // namespace Qingya::GameLogic
