#pragma once

#include "game/items/Equip.h"
#include "platform/widgets/Widgets.h"

namespace Qingya::View {

// Describes a piece of loot, on a RewardEquipTips item. Its owner shows it, and a tap hides it.
class RewardEquipTips final : public Component {
public:
    void UpdateEquipTips(const GameLogic::Equip& equip);

    Handle<Image> EquipBg = Bind("EquipTips/Tip/BG");
    Handle<Image> Icon = Bind("EquipTips/Tip/Icon");
    Handle<SceneObject> spine = Bind("EquipTips/Tip/Icon/LightSpine");
    Handle<Text> Name = Bind("EquipTips/Tip/Name");
    Handle<SceneObject> MainAttrRoot = Bind("EquipTips/Tip/MainAttr");
    Handle<SceneObject> SecondaryAttrRoot = Bind("EquipTips/Tip/SecondaryAttr");
    Handle<SceneObject> EquipAttr = Bind("EquipAttr");
    Handle<Button> BtnClose = Bind();

private:
    void Awake() override;

    static void SetAttrInfo(SceneObject& attrItem, const GameLogic::EquipAttr& equipAttr, Color color);
};

} // namespace Qingya::View
