#pragma once

#include "config/skills/Skills.h"
#include "platform/widgets/Image.h"

#include <string>
#include <vector>

// What the cards, cells and descriptions of techniques have in common.
namespace Qingya::View::TechniqueDisplay {

// Empty for a number of stars that no technique has.
std::string DescriptionAt(const cfg::Skills::SkillCfg& row, int stars);

// Lights as many of the slots as there are stars, and puts out the rest.
void ShowStars(const std::vector<Handle<Image>>& slots, int stars);

const char* NameOfSchool(cfg::Skills::SkillClass school);
void TintBySchool(cfg::Skills::SkillClass school, Image& plate);

} // namespace Qingya::View::TechniqueDisplay
