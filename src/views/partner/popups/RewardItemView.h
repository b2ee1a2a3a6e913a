#pragma once

#include "config/items/Items.h"
#include "game/plots/PlotTempItemModel.h"
#include "views/common/GameView.h"
#include "views/partner/secret_place/TreasureTips.h"
#include "views/partner/sheet/RewardEquipTips.h"

namespace Qingya::View {

struct RewardItemViewParam : Velk::UIViewParam {
    std::vector<EquipInfo> Equips;
    std::vector<TreasureInfo> Treasures;
    OrderedMap<int, int> External; // plain items: counts by id
};

struct RewardItemViewController final : Velk::UIController {
    Handle<ScrollView> Scroll = Bind("Panel/Scroll");
    Handle<SceneObject> ItemGroup = Bind("Panel/Scroll/Items");
    Handle<SceneObject> ItemPrefab = Bind("ItemPrefab");
    Handle<Button> BtnConfirm = Bind("Panel/BtnConfirm");
    Handle<RewardEquipTips> EquipTips = Bind("EquipTips");
    Handle<View::TreasureTips> TreasureTips = Bind("TreasureTips");
};

// Shows the items that a story or a code has just given. The player owns them already.
class RewardItemView final : public GameViewOf<RewardItemViewController, RewardItemViewParam> {
public:
    static constexpr Velk::UIViewInfoAttribute Info{"RewardItemView"};

private:
    void OnCreate() override;
    void OnShow() override;

    Handle<SceneObject> AddCell(const cfg::Items::ItemCfg& item, int count, Action<> onTap);
};

} // namespace Qingya::View
