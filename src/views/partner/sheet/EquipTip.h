#pragma once

#include "views/partner/sheet/EquipCard.h"

#include <string>

namespace Qingya::View {

// One of the partner sheet's two panels for a piece of equipment, with the button that acts on the piece.
class EquipTip final : public EquipCard {
public:
    // Shows the panel for a piece, without a button until one is offered.
    void SetTips(const GameLogic::Equip& equip, bool worn) {
        constexpr Color MainAttrText = Color::FromRgb(0xC54919);
        Show(equip, MainAttrText);
        _wornMark->SetActive(worn);
        _button->SetActive(false);
        SetActive(true);
    }

    void Offer(std::string caption, Action<> action) {
        _caption->SetText(std::move(caption));
        _button->OnClick.Set(std::move(action));
        _button->SetActive(true);
    }

private:
    Handle<SceneObject> _wornMark = Bind("IsEquip");
    Handle<Button> _button = Bind("ButtonEquip");
    Handle<Text> _caption = Bind("ButtonEquip/Text");
};

} // namespace Qingya::View
