/*
 * Shows a piece of equipment on a panel whose attribute rows are made once, in the constructor,
 * and then reused. SetTips fills the rows and hides the button, and Offer brings the button back
 * with a caption and an action. Offer therefore has to follow SetTips.
 */
#include "views/partner/sheet/EquipTip.h"

#include "game/treasures/TreasureSystem.h"
#include "views/common/SpriteHelper.h"
#include "views/partner/sheet/ItemDisplay.h"

namespace Qingya::View {
namespace {

// Fixes how many secondary rows exist; attributes beyond this number are not shown.
constexpr int MostSecondaryAttrs = 4;
constexpr Color MainAttrTextColor = Color::FromRgb(0xC54919);

} // namespace

EquipTip::EquipTip(const Handle<SceneObject>& attrRow)
    : _mainRow(Instantiate(attrRow, Bind<SceneObject>("MainAttr"))->Get<EquipAttrRow>()) {
    // Set once here, as Show on a row changes its icon colour but not its text colour.
    _mainRow->SetTextColor(MainAttrTextColor);
    for (int index = 0; index < MostSecondaryAttrs; ++index) {
        _secondaryRows.push_back(
            Instantiate(attrRow, Bind<SceneObject>("SecondaryAttr"))->Get<EquipAttrRow>());
        _secondaryRows.back()->Stripe(index);
    }
}

void EquipTip::SetTips(const GameLogic::Equip& equip, bool worn) {
    const auto& item = ItemDisplay::ItemOf(equip);
    SpriteHelper::SetQualityBg(item.Quality, _frame);
    ItemDisplay::SetIcon(item, _icon);
    _light->SetActive(ItemDisplay::Glows(item));
    _name->SetText(item.Name);
    _name->SetColor(GameLogic::TreasureSystem::GetColor(item.Quality));

    _mainRow->Show(equip.MainAttr, EquipAttrRow::MainColor);
    // Every row is visited, so leftovers from the last piece vanish: with two attributes, rows 0
    // and 1 are filled and rows 2 and 3 hidden.
    for (std::size_t index = 0; index < _secondaryRows.size(); ++index) {
        if (index < equip.SecondaryAttrs.size()) {
            _secondaryRows[index]->Show(equip.SecondaryAttrs[index], EquipAttrRow::SecondaryColor);
        } else {
            _secondaryRows[index]->SetActive(false);
        }
    }

    _wornMark->SetActive(worn);
    _button->SetActive(false);
    SetActive(true);
}

// Replaces the action of any earlier offer.
void EquipTip::Offer(std::string caption, Action<> action) {
    _caption->SetText(std::move(caption));
    _button->OnClick.Set(std::move(action));
    _button->SetActive(true);
}

} // namespace Qingya::View
