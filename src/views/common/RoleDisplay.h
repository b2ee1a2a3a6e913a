#pragma once

#include "platform/widgets/Image.h"

#include <string>

namespace Qingya::GameLogic {
class MainRole;
class Partner;
class Role;
} // namespace Qingya::GameLogic

// What the screens that show a character have in common.
namespace Qingya::View::RoleDisplay {

void SetPortrait(const GameLogic::Role& role, const Handle<Image>& image);

// The way to the next level, in words and as a bar's share. At the last level it says so, and is full.
struct LevelProgress {
    std::string Text;
    float Share = 0;
};
LevelProgress ExperienceOf(const GameLogic::MainRole& role);
LevelProgress FavourOf(const GameLogic::Partner& partner);

} // namespace Qingya::View::RoleDisplay
