#pragma once

#include "game/items/Equip.h"
#include "platform/widgets/Widgets.h"

namespace Qingya::View {

// A piece of equipment in detail, on an EquipCard: the body of the sheet's tips and of the loot's.
class EquipCard : public Component {
public:
    static constexpr Color MainAttrColor = Color::FromRgb(0xC34D1D);

    void Show(const GameLogic::Equip& equip, Color mainAttrText = MainAttrColor);

private:
    Handle<SceneObject> AddAttrRow(const Handle<SceneObject>& root, const GameLogic::EquipAttr& attr,
                                   Color iconColor, Color textColor);

    Handle<Image> _frame = Bind("BG");
    Handle<Image> _icon = Bind("Icon");
    Handle<SceneObject> _light = Bind("Icon/LightSpine");
    Handle<Text> _name = Bind("Name");
    Handle<SceneObject> _mainAttr = Bind("MainAttr");
    Handle<SceneObject> _secondaryAttrs = Bind("SecondaryAttr");
    Handle<SceneObject> _attrRow = Bind("AttrRow");
};

} // namespace Qingya::View
