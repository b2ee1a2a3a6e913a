#pragma once

#include "config/Enums.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Qingya {
class SceneObject;
}
namespace Qingya::Velk {
class IArchitecture;
}
namespace Qingya::GameLogic {
class IPlotNode;
class Partner;
class WorldPlotModel;
struct BuildingPlot;
} // namespace Qingya::GameLogic

namespace Qingya::View {

// One choice, and the step that it leads to.
struct SelectItem {
    std::string Desc;
    int Id = 0;
};

// One step as the dialog shows it.
struct PlotData {
    std::string Content;
    cfg::Plots::PlotEvent EventType{};
    std::vector<SelectItem> SelectItems;
};

// Each answers the step to show, which is the same one again after a refusal, or nothing at the end.
class IPlotCtrl {
public:
    virtual ~IPlotCtrl() = default;
    virtual std::optional<PlotData> GetCurrentPlot() = 0;
    virtual std::optional<PlotData> SelectAB(int id) = 0;
    virtual std::optional<PlotData> NextPlot() = 0;
};

// What the story dialog knows of the family of stories that it is telling.
class PlotCtrl : public IPlotCtrl {
public:
    std::optional<PlotData> GetCurrentPlot() final { return ToData(GetCurrentPlotNode()); }

    // The step on show.
    virtual const GameLogic::IPlotNode* GetCurrentPlotNode() = 0;
    int GetCurrentPlotId();
    virtual std::string GetTitle() = 0;
    // The key of the picture above it: the place where the character stands, unless the family has its own.
    virtual std::string GetScene();
    // The speaker's sprite name; empty when the story is narrated.
    virtual std::string GetPortrait() { return {}; }

    // Its choices: the attribute that the first may need, and what one costs.
    std::string GetSelectCondition(int plotChildId, int currPlotNum);
    virtual void SetCost(SceneObject& /*entry*/, int /*selectId*/) {}

    // Set by the dialog when it shows.
    Velk::IArchitecture* Architecture = nullptr;

protected:
    static std::optional<PlotData> ToData(const GameLogic::IPlotNode* node);
};

// The stories that open a year.
class WorldPlotCtrl final : public PlotCtrl {
public:
    explicit WorldPlotCtrl(GameLogic::WorldPlotModel& plotModel) : _plotModel(plotModel) {}

    std::optional<PlotData> SelectAB(int id) override;
    std::optional<PlotData> NextPlot() override;
    const GameLogic::IPlotNode* GetCurrentPlotNode() override;
    std::string GetTitle() override;
    std::string GetScene() override;

private:
    GameLogic::WorldPlotModel& _plotModel;
};

// A story of one sub-building.
class BuildingPlotCtrl final : public PlotCtrl {
public:
    explicit BuildingPlotCtrl(GameLogic::BuildingPlot& plot) : _plot(plot) {}

    std::optional<PlotData> SelectAB(int id) override;
    std::optional<PlotData> NextPlot() override;
    const GameLogic::IPlotNode* GetCurrentPlotNode() override;
    std::string GetTitle() override;

private:
    GameLogic::BuildingPlot& _plot;
};

// A talk with one partner. It keeps a share in the partner, who may leave the life halfway through.
class PartnerPlotCtrl final : public PlotCtrl {
public:
    explicit PartnerPlotCtrl(std::shared_ptr<GameLogic::Partner> partner) : _partner(std::move(partner)) {}

    std::optional<PlotData> SelectAB(int id) override;
    std::optional<PlotData> NextPlot() override;
    const GameLogic::IPlotNode* GetCurrentPlotNode() override;
    std::string GetTitle() override;
    std::string GetPortrait() override;
    void SetCost(SceneObject& entry, int selectId) override;

private:
    std::shared_ptr<GameLogic::Partner> _partner;
};

} // namespace Qingya::View
