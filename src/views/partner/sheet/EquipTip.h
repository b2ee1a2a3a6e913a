#pragma once

#include "game/items/Equip.h"
#include "views/partner/sheet/EquipAttrRow.h"

#include <string>
#include <vector>

namespace Qingya::View {

// One of the partner sheet's two panels for a piece of equipment, with the button that acts on the piece.
class EquipTip final : public Component {
public:
    // The rows are made once, from this template, and serve every piece.
    explicit EquipTip(const Handle<SceneObject>& attrRow);

    // Shows the panel for a piece, without a button until one is offered.
    void SetTips(const GameLogic::Equip& equip, bool worn);
    void Offer(std::string caption, Action<> action);

private:
    Handle<Image> _frame = Bind("BG");
    Handle<Image> _icon = Bind("Icon");
    Handle<SceneObject> _light = Bind("Icon/LightSpine");
    Handle<Text> _name = Bind("Name");
    Handle<SceneObject> _wornMark = Bind("IsEquip");
    Handle<Button> _button = Bind("ButtonEquip");
    Handle<Text> _caption = Bind("ButtonEquip/Text");
    Handle<EquipAttrRow> _mainRow;
    std::vector<Handle<EquipAttrRow>> _secondaryRows;
};

} // namespace Qingya::View
