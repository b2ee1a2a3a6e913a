#pragma once

#include "game/treasures/Treasure.h"
#include "platform/widgets/Widgets.h"
#include "views/partner/secret_place/TreasureTips.h"

#include <optional>

namespace Qingya::View {

// An item's cell in a grid, on an ItemCell.
class ItemHandler : public Component {
public:
    // Replaces the frame and the picture, then shows the cell.
    void BaseUpdata(const cfg::Items::ItemCfg& itemCfg);

    Handle<Button> btn = Bind();
    Handle<Image> BG = Bind();
    Handle<Image> icon = Bind("Icon");
};

// The tips of an owned treasure, which show themselves and frame every quality.
class TipsHandler final : public TreasureTips {
public:
    void ShowContent(const GameLogic::Treasure& t);
};

// The cell of an owned treasure. A tap opens its tips.
class FabaoItemHandler final : public ItemHandler {
public:
    void RefreshShow(const GameLogic::Treasure& t);

    std::optional<GameLogic::Treasure> treasure;
    Handle<TipsHandler> tip;

private:
    void Awake() override;
};

// The owned treasures, whose cells all open the same panel.
class PartnerFabaoGridAdapter final : public ListAdapter<GameLogic::Treasure, FabaoItemHandler> {
public:
    Handle<TipsHandler> Tip;

private:
    void BindCell(FabaoItemHandler& cell, const GameLogic::Treasure& treasure, int) override {
        cell.tip = Tip;
        cell.RefreshShow(treasure);
    }
};

} // namespace Qingya::View
