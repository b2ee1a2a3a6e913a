/*
 * Shows a sweep's equipment sorted by quality and holds it in _unclaimed until the player
 * confirms. Confirm then hands each piece to ItemSystem, closes this view and opens the main one.
 */
#include "views/partner/popups/SaoDangItemView.h"

#include "framework/extensions/TransformExtension.h"
#include "game/items/ItemSystem.h"
#include "views/home/main/MainView.h"
#include "views/partner/sheet/ItemDisplay.h"

namespace Qingya::View {

void SaoDangItemView::OnCreate() {
    UIView::OnCreate();
    _controller->ButtonConfirm->OnClick.Set({this, &SaoDangItemView::Confirm});
}

void SaoDangItemView::OnShow() {
    _unclaimed = ItemDisplay::SortedByQuality(Param().Equips);
    Velk::TransformExtension::DestroyAllChildren(_controller->Package);
    for (const EquipPtr& equip : _unclaimed) {
        ItemDisplay::FillCell(*Instantiate(_controller->ItemEquip, _controller->Package),
                              ItemDisplay::ItemOf(*equip));
    }
    _controller->PackageRect->SetOffset({});
}

void SaoDangItemView::Confirm() {
    // The list is emptied before any piece is added, so a second call to Confirm adds nothing.
    for (const EquipPtr& equip : std::exchange(_unclaimed, {})) {
        GetSystem<ItemSystem>()->AddEquipToPackage(equip);
    }
    Close();
    UI().OpenView<MainView>();
}

} // namespace Qingya::View
