/*
 * Lists equipment, treasures and plain items in one group, in that order, with a count on each
 * cell. AddCell builds every cell, and the action given to it decides whether a tap does anything.
 * Equipment and treasures each open their own tips panel, while plain items are only shown.
 */
#include "views/partner/popups/RewardItemView.h"

#include "config/ConfigManager.h"
#include "framework/extensions/TransformExtension.h"
#include "views/partner/sheet/ItemDisplay.h"

namespace Qingya::View {

void RewardItemView::OnCreate() {
    UIView::OnCreate();
    _controller->BtnConfirm->OnClick.Set({this, &UIView::Close});
}

// Closes both tips and scrolls back to the start, so nothing from an earlier showing is left over.
void RewardItemView::OnShow() {
    _controller->EquipTips->SetActive(false);
    _controller->TreasureTips->SetActive(false);
    _controller->Scroll->SetOffset({});
    Velk::TransformExtension::DestroyAllChildren(_controller->ItemGroup);

    for (const EquipInfo& reward : Param().Equips) {
        const auto& item = ItemDisplay::ItemOf(*reward.Equip);
        // The closure keeps its own copy of the Equip pointer and does not refer to the loop
        // variable.
        const auto cell = AddCell(item, reward.Num, [this, equip = reward.Equip] {
            _controller->EquipTips->SetActive(true);
            _controller->EquipTips->UpdateEquipTips(*equip);
        });
        cell->Get("Icon/LightSpine")->SetActive(ItemDisplay::Glows(item));
    }
    for (const TreasureInfo& reward : Param().Treasures) {
        AddCell(*Config().Treasure.Get(reward.TreasureId).ItemID_Ref, reward.Num,
                [this, id = reward.TreasureId] {
                    _controller->TreasureTips->SetActive(true);
                    _controller->TreasureTips->UpdateTreasureInfo(id);
                });
    }
    // The empty action makes these cells untappable.
    for (const auto& [id, count] : Param().External) {
        AddCell(Config().Item.Get(id), count, {});
    }
}

Handle<SceneObject> RewardItemView::AddCell(const cfg::Items::ItemCfg& item, int count, Action<> onTap) {
    const auto cell = Instantiate(_controller->ItemPrefab, _controller->ItemGroup);
    ItemDisplay::ShowItem(item, cell->Get<Image>(), cell->Get<Image>("Icon"));
    cell->Get<Text>("Num")->SetText(std::to_string(count));

    const auto button = cell->Get<Button>();
    // The test must come before the move below, which may leave onTap empty.
    button->SetInteractable(static_cast<bool>(onTap));
    button->OnClick.Set(std::move(onTap));
    return cell;
}

} // namespace Qingya::View
