#pragma once

#include "game/items/Equip.h"
#include "platform/widgets/Widgets.h"

namespace Qingya::View {

// One attribute of a piece in its tips, on an EquipAttrRow.
class EquipAttrRow final : public Component {
public:
    static constexpr Color MainColor = Color::FromRgb(0xC34D1D);
    static constexpr Color SecondaryColor = Color::FromRgb(0x35405B);

    void Show(const GameLogic::EquipAttr& attr, Color iconColor);
    void SetTextColor(Color color);
    // Alternates the rows' backgrounds, counting from 0.
    void Stripe(int index);

private:
    Handle<Image> _background = Bind();
    Handle<Image> _icon = Bind("Icon");
    Handle<Text> _name = Bind("Name");
    Handle<Text> _value = Bind("Value");
};

} // namespace Qingya::View
