#pragma once

#include "views/partner/sheet/EquipCard.h"

namespace Qingya::View {

// Describes a piece of loot, on a RewardEquipTips item. Its owner shows it, and a tap hides it.
class RewardEquipTips final : public Component {
public:
    void UpdateEquipTips(const GameLogic::Equip& equip) { _card->Show(equip); }

private:
    void Awake() override {
        BtnClose->OnClick.Set([this] { SetActive(false); });
    }

    Handle<Button> BtnClose = Bind();
    Handle<EquipCard> _card = Bind("EquipTips/Tip");
};

} // namespace Qingya::View
