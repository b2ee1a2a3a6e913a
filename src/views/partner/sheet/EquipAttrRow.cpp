/*
 * Writes one attribute into a reusable row, with text colour and stripe set separately from its
 * content.
 */
#include "views/partner/sheet/EquipAttrRow.h"

#include "config/ConfigManager.h"
#include "platform/core/Numbers.h"
#include "views/common/SpriteHelper.h"

namespace Qingya::View {

void EquipAttrRow::Show(const GameLogic::EquipAttr& attr, Color iconColor) {
    // The row may be null, which leaves the name and icon blank.
    const cfg::Role::AttrCfg* row = Config().Attr.GetByKey(attr.AttrType);
    SpriteHelper::SetSprite(SpriteHelper::CommonAtlas, row ? row->Icon : "", _icon);
    _icon->SetColor(iconColor);
    _name->SetText(row ? row->ToEquipTipName : "");
    // Values are fractions: 0.05 becomes 5 before the signs are added.
    _value->SetText("+" + NumberText(attr.AttrValue * 100) + "%");
    // Brings back a row that was hidden while unused.
    SetActive(true);
}

void EquipAttrRow::SetTextColor(Color color) {
    _name->SetColor(color);
    _value->SetColor(color);
}

void EquipAttrRow::Stripe(int index) {
    _background->SetColor(Color::FromRgb(index % 2 == 0 ? 0xE0DDD6 : 0xCACAC0));
}

} // namespace Qingya::View
