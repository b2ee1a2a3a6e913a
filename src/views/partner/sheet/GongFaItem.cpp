#include "views/partner/sheet/GongFaItem.h"

#include "config/ConfigManager.h"
#include "views/common/SpriteHelper.h"
#include "views/partner/popups/GongFaDesView.h"

namespace Qingya::View {

void ShowStars(const std::vector<Handle<Image>>& slots, int stars) {
    for (int index = 0; const auto& slot : slots) {
        const bool lit = index++ < stars;
        SpriteHelper::SetSprite(SpriteHelper::CommonAtlas, lit ? "Ty_Xingxing_1_1" : "Ty_Xingxing_1_2", slot);
    }
}

void GongFaItem::Awake() {
    BtnGongFa->OnClick.Set([this] { UI().OpenView<GongFaDesView>({.Skill = Model.value()}); });
}

void GongFaItem::UpdateGongFa(const Skill& model) {
    Model = model;
    const auto& row = Config().Skill.Get(model.Id());
    SpriteHelper::SetSprite(row.AtlasName, row.Icon, GongFaIcon);
    Name->SetText(row.Name);
    ShowStars(StarGroup, model.Star());
}

} // namespace Qingya::View
