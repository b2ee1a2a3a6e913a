/*
 * Supplies the texts, star rows and school colours with which techniques are shown, each worked
 * out from its arguments alone.
 */
#include "views/common/TechniqueDisplay.h"

#include "views/common/SpriteHelper.h"

namespace Qingya::View::TechniqueDisplay {

using cfg::Skills::SkillClass;

std::string DescriptionAt(const cfg::Skills::SkillCfg& row, int stars) {
    return stars == 1 ? row.Desc : stars == 2 ? row.Desc2 : stars == 3 ? row.Desc3 : "";
}

void ShowStars(const std::vector<Handle<Image>>& slots, int stars) {
    for (int index = 0; const auto& slot : slots) {
        // The index is compared before it steps, so 2 stars light slots 0 and 1. More stars than
        // slots simply light them all.
        const bool lit = index++ < stars;
        SpriteHelper::SetSprite(SpriteHelper::CommonAtlas, lit ? "Ty_Xingxing_1_1" : "Ty_Xingxing_1_2", slot);
    }
}

const char* NameOfSchool(SkillClass school) {
    // NONE shares its name with TONGYONG here, although TintBySchool gives the two different
    // colours.
    return school == SkillClass::JINYU ? "金羽剑诀" : school == SkillClass::QINGYUN ? "青云剑诀" : "通用";
}

void TintBySchool(SkillClass school, Image& plate) {
    // A value outside these four cases leaves the plate's colour as it was.
    switch (school) {
    case SkillClass::NONE:
        return plate.SetColor(Color::FromRgb(0xB27D7D));
    case SkillClass::TONGYONG:
        return plate.SetColor(Color::FromRgb(0x75E575));
    case SkillClass::JINYU:
        return plate.SetColor(Color::FromRgb(0xFF9C54));
    case SkillClass::QINGYUN:
        return plate.SetColor(Color::FromRgb(0x1D95D2));
    }
}

} // namespace Qingya::View::TechniqueDisplay
