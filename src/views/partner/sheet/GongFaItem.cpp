/*
 * Shows a technique's icon, name and stars, and keeps a copy of it for the description that a tap
 * opens.
 */
#include "views/partner/sheet/GongFaItem.h"

#include "config/ConfigManager.h"
#include "views/common/SpriteHelper.h"
#include "views/common/TechniqueDisplay.h"
#include "views/partner/popups/GongFaDesView.h"

namespace Qingya::View {

void GongFaItem::Awake() {
    // Model is read at the tap; value() throws if UpdateGongFa has not run yet.
    BtnGongFa->OnClick.Set([this] { UI().OpenView<GongFaDesView>({.Skill = Model.value()}); });
}

void GongFaItem::UpdateGongFa(const Skill& model) {
    Model = model;
    const auto& row = Config().Skill.Get(model.Id());
    SpriteHelper::SetSprite(row.AtlasName, row.Icon, GongFaIcon);
    Name->SetText(row.Name);
    TechniqueDisplay::ShowStars(StarGroup, model.Star());
}

} // namespace Qingya::View
