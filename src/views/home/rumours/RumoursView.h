#pragma once

#include "game/plots/PlotNode.h"
#include "views/common/GameView.h"

namespace Qingya::View {

struct RumoursItem final : Component {
    void UpdateRumours(const IPlotNode& node) const { Content->SetText(node.Content()); }

    Handle<Text> Content = Bind("Text");
};

class RumoursListView final : public ListAdapter<const IPlotNode*, RumoursItem> {
public:
    void OnDataRetrieved(std::span<const IPlotNode* const> nodes) {
        AddItemsAt(static_cast<int>(Data().size()), nodes);
    }

private:
    void BindCell(RumoursItem& cell, const IPlotNode* const& node, int) override {
        cell.UpdateRumours(*node);
    }
};

struct RumoursViewController final : Velk::UIController {
    Handle<Text> TextTitle = Bind("Panel/Year");
    Handle<Button> ButtonClose = Bind("Panel/BtnClose");
    Handle<Button> ButtonPre = Bind("Panel/BtnPre");
    Handle<Button> ButtonNext = Bind("Panel/BtnNext");
    Handle<RumoursListView> RumoursList = Bind("Panel/List");
};

// The world's stories as they were told in this life, a year to a page. Years without any are skipped.
class RumoursView final : public GameViewOf<RumoursViewController> {
public:
    static constexpr Velk::UIViewInfoAttribute Info{"RumoursView"};

    // False, and nothing changes, when nothing was told that year.
    bool SetResumours(int year);

private:
    void OnCreate() override;
    void OnShow() override;

    void TurnTo(int year);

    int _curShowYear = 0;
};

} // namespace Qingya::View
