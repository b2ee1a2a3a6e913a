#include "views/partner/popups/GongFaDesView.h"

#include "config/ConfigManager.h"
#include "views/common/SpriteHelper.h"
#include "views/partner/sheet/GongFaItem.h"

namespace Qingya::View {
namespace {

struct SchoolLook {
    const char* Name = "通用";
    std::optional<Color> Tint;
};

SchoolLook LookOfSchool(cfg::Skills::SkillClass school) {
    using enum cfg::Skills::SkillClass;
    switch (school) {
    case NONE:
        return {.Tint = Color::FromRgb(0xB27D7D)};
    case TONGYONG:
        return {.Tint = Color::FromRgb(0x75E575)};
    case JINYU:
        return {"金羽剑诀", Color::FromRgb(0xFF9C54)};
    case QINGYUN:
        return {"青云剑诀", Color::FromRgb(0x1D95D2)};
    }
    return {};
}

std::string DescriptionAtStars(const cfg::Skills::SkillCfg& row, int stars) {
    return stars == 1 ? row.Desc : stars == 2 ? row.Desc2 : stars == 3 ? row.Desc3 : "";
}

} // namespace

void GongFaDesView::OnShow() {
    const Skill& skill = Param().Skill;
    const auto& row = Config().Skill.Get(skill.Id());
    SpriteHelper::SetSprite(row.AtlasName, row.Icon, _controller->Icon);
    ShowStars(_controller->StarGroup, skill.Star());
    _controller->TextLeftName->SetText(row.Name);
    _controller->Level->SetText(fmt::format("Lv.{}", skill.Star()));
    _controller->TextDes->SetText(DescriptionAtStars(row, skill.Star()));

    const SchoolLook school = LookOfSchool(row.SkillClass);
    _controller->TextRightName->SetText(school.Name);
    if (school.Tint) {
        _controller->NameBg->SetColor(*school.Tint);
    }
}

} // namespace Qingya::View
