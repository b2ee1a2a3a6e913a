#pragma once

#include "config/plots/Plots.h"

#include <string>
#include <string_view>
#include <vector>

namespace Qingya::GameLogic {
class ResModel;
class Role;
} // namespace Qingya::GameLogic

// What a story step costs and needs, as choices, a place's rows and toasts present it.
namespace Qingya::View {

// One cost, against what the player has.
struct StoryPrice {
    std::string_view Currency;
    std::string_view Icon; // in IconAtlas
    int Num = 0;
    bool IsAffordable = false;
};

// The costs in energy and stones, in their order. Where there is room for one, the last is shown.
std::vector<StoryPrice> PricesOf(const cfg::Plots::CostList& costs, const GameLogic::ResModel& res);

// For paper: dark when it can be met, red when not.
const char* TermColor(bool isMet);

// "（力道：100）", in that colour.
std::string NeedText(const GameLogic::Role& role, cfg::Role::AttrType type, float needed);

} // namespace Qingya::View
