/*
 * Fills a grid with the equipment it is opened with, and shows the details of a piece when its
 * cell is tapped. Each showing builds the cells anew and puts the tips and the scroll back to
 * their start.
 */
#include "views/adventure/dungeon/DungeonItemView.h"

#include "framework/extensions/TransformExtension.h"
#include "views/partner/sheet/ItemDisplay.h"

namespace Qingya::View {

void DungeonItemView::OnCreate() {
    UIView::OnCreate();
    _controller->ButtonClose->OnClick.Set({this, &UIView::Close});
}

void DungeonItemView::OnShow() {
    const std::vector<EquipPtr> pieces = ItemDisplay::SortedByQuality(Param().Equips);
    _controller->EquipTips->SetActive(false);
    _controller->Empty->SetActive(pieces.empty());
    _controller->Scroll->SetOffset({});
    Velk::TransformExtension::DestroyAllChildren(_controller->Package);
    for (const EquipPtr& piece : pieces) {
        const auto cell = Instantiate(_controller->ItemEquip, _controller->Package);
        ItemDisplay::FillCell(*cell, ItemDisplay::ItemOf(*piece));
        // The handler keeps its own copy of the pointer, as `pieces` is gone by the time of a tap.
        cell->Get<Button>()->OnClick.Set([tips = _controller->EquipTips, piece] {
            tips->SetActive(true);
            tips->UpdateEquipTips(*piece);
        });
    }
}

} // namespace Qingya::View
