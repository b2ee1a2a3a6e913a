/*
 * Fills the technique popup from the skill in the parameter and its config row, with the star
 * count deciding the stars, the level and the description.
 */
#include "views/partner/popups/GongFaDesView.h"

#include "config/ConfigManager.h"
#include "views/common/SpriteHelper.h"
#include "views/common/TechniqueDisplay.h"

namespace Qingya::View {

void GongFaDesView::OnShow() {
    const Skill& skill = Param().Skill;
    const auto& row = Config().Skill.Get(skill.Id());
    SpriteHelper::SetSprite(row.AtlasName, row.Icon, _controller->Icon);
    TechniqueDisplay::ShowStars(_controller->StarGroup, skill.Star());
    _controller->TextLeftName->SetText(row.Name);
    // The star count doubles as the level: a skill at 3 stars reads "Lv.3" and gets the
    // description for 3.
    _controller->Level->SetText(fmt::format("Lv.{}", skill.Star()));
    _controller->TextDes->SetText(TechniqueDisplay::DescriptionAt(row, skill.Star()));

    _controller->TextRightName->SetText(TechniqueDisplay::NameOfSchool(row.SkillClass));
    TechniqueDisplay::TintBySchool(row.SkillClass, *_controller->NameBg);
}

} // namespace Qingya::View
