/*
 * Fills a loot panel from one piece of equipment: first the picture, light and name that follow
 * from its item, then a main attribute row and one row for each secondary attribute. SetAttrInfo
 * fills both kinds of row, and only the colour differs.
 */
#include "views/partner/sheet/RewardEquipTips.h"

#include "framework/extensions/TransformExtension.h"
#include "game/treasures/TreasureSystem.h"
#include "views/partner/sheet/EquipAttrRow.h"
#include "views/partner/sheet/ItemDisplay.h"

namespace Qingya::View {

void RewardEquipTips::Awake() {
    BtnClose->OnClick.Set([this] { SetActive(false); });
}

void RewardEquipTips::UpdateEquipTips(const GameLogic::Equip& equip) {
    const auto& item = ItemDisplay::ItemOf(equip);
    ItemDisplay::SetFrameIfAny(item, EquipBg);
    ItemDisplay::SetIcon(item, Icon);
    spine->SetActive(ItemDisplay::Glows(item));
    Name->SetText(item.Name);
    Name->SetColor(GameLogic::TreasureSystem::GetColor(item.Quality));

    // The old rows go first, otherwise a second piece would add its attributes below those of the
    // first.
    Velk::TransformExtension::DestroyAllChildren(MainAttrRoot);
    SetAttrInfo(*Instantiate(EquipAttr, MainAttrRoot), equip.MainAttr, EquipAttrRow::MainColor);

    Velk::TransformExtension::DestroyAllChildren(SecondaryAttrRoot);
    for (int index = 0; const auto& attr : equip.SecondaryAttrs) {
        const auto row = Instantiate(EquipAttr, SecondaryAttrRoot);
        // Counts from 0 again for each piece, so the striping starts the same way every time.
        row->Get<EquipAttrRow>()->Stripe(index++);
        SetAttrInfo(*row, attr, EquipAttrRow::SecondaryColor);
    }
}

void RewardEquipTips::SetAttrInfo(SceneObject& attrItem, const GameLogic::EquipAttr& equipAttr, Color color) {
    const auto row = attrItem.Get<EquipAttrRow>();
    row->Show(equipAttr, color);
    row->SetTextColor(color);
}

} // namespace Qingya::View
