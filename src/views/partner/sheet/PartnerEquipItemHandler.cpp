/*
 * Binds a bag cell to a piece of equipment and passes taps on to the open partner sheet.
 */
#include "views/partner/sheet/PartnerEquipItemHandler.h"

#include "views/partner/sheet/ItemDisplay.h"
#include "views/partner/sheet/PartnerView.h"

namespace Qingya::View {

void PartnerEquipItemHandler::Awake() {
    btn->OnClick.Set([this] {
        // Looked up on each tap; without a sheet the tap does nothing.
        if (const auto sheet = UI().GetSingletonView<PartnerView>()) {
            sheet->OpenTips(Equip, true);
        }
    });
}

void PartnerEquipItemHandler::RefreshShow(EquipPtr equip) {
    Equip = std::move(equip);
    const auto& item = ItemDisplay::ItemOf(*Equip);
    spine->SetActive(ItemDisplay::Glows(item));
    BaseUpdata(item);
}

} // namespace Qingya::View
