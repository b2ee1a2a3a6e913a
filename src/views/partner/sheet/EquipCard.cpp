/*
 * Draws a piece of equipment: its frame, icon, glow and name, then one row for the main attribute
 * and one for each secondary attribute. Show clears and rebuilds the rows each time, and
 * AddAttrRow makes each of them from the same template.
 */
#include "views/partner/sheet/EquipCard.h"

#include "config/ConfigManager.h"
#include "framework/extensions/TransformExtension.h"
#include "game/treasures/TreasureSystem.h"
#include "platform/core/Numbers.h"
#include "views/common/SpriteHelper.h"
#include "views/partner/sheet/ItemDisplay.h"

#include <array>

namespace Qingya::View {
namespace {

constexpr Color SecondaryAttrColor = Color::FromRgb(0x35405B);
constexpr std::array AttrRowStripes{Color::FromRgb(0xE0DDD6), Color::FromRgb(0xCACAC0)};

} // namespace

// The parameter mainAttrText colours only the words of the main row, whose icon stays in
// MainAttrColor.
void EquipCard::Show(const GameLogic::Equip& equip, Color mainAttrText) {
    const auto& item = ItemDisplay::ItemOf(equip);
    ItemDisplay::ShowItem(item, _frame, _icon);
    _light->SetActive(ItemDisplay::Glows(item));
    _name->SetText(item.Name);
    _name->SetColor(GameLogic::TreasureSystem::GetColor(item.Quality));

    Velk::TransformExtension::DestroyAllChildren(_mainAttr);
    AddAttrRow(_mainAttr, equip.MainAttr, MainAttrColor, mainAttrText);

    Velk::TransformExtension::DestroyAllChildren(_secondaryAttrs);
    for (std::size_t index = 0; const auto& attr : equip.SecondaryAttrs) {
        const auto row = AddAttrRow(_secondaryAttrs, attr, SecondaryAttrColor, SecondaryAttrColor);
        // The row's own image is its background. The index wraps around the two stripes, so rows 0
        // and 2 get the first colour and row 1 the second.
        row->Get<Image>()->SetColor(AttrRowStripes[index++ % AttrRowStripes.size()]);
    }
}

Handle<SceneObject> EquipCard::AddAttrRow(const Handle<SceneObject>& root, const GameLogic::EquipAttr& attr,
                                          Color iconColor, Color textColor) {
    // An attribute type without a table row gives null. The row is still added, with its value but
    // no name or icon.
    const cfg::Role::AttrCfg* kind = Config().Attr.GetByKey(attr.AttrType);
    const auto row = Instantiate(_attrRow, root);

    const auto icon = row->Get<Image>("Icon");
    SpriteHelper::SetSprite(SpriteHelper::CommonAtlas, kind ? kind->Icon : "", icon);
    icon->SetColor(iconColor);

    const auto write = [&](std::string_view label, std::string words) {
        row->Get<Text>(label)->SetText(std::move(words));
        row->Get<Text>(label)->SetColor(textColor);
    };
    write("Name", kind ? kind->ToEquipTipName : "");
    // AttrValue is a fraction, so 0.12 is shown as 12 percent.
    write("Value", "+" + NumberText(attr.AttrValue * 100) + "%");
    return row;
}

} // namespace Qingya::View
