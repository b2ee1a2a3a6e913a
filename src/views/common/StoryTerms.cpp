/*
 * Turns the costs and needs of a story step into what the screens print, and marks which of them
 * the player can meet. Prices carry a flag, needs a colour from TermColor.
 */
#include "views/common/StoryTerms.h"

#include "game/resources/ResModel.h"
#include "game/roles/Role.h"
#include "platform/core/Numbers.h"

#include <fmt/format.h>

namespace Qingya::View {

std::vector<StoryPrice> PricesOf(const cfg::Plots::CostList& costs, const GameLogic::ResModel& res) {
    std::vector<StoryPrice> prices;
    for (const auto& cost : costs) {
        // A cost of another kind adds no entry, so the result can be shorter than the list, or
        // empty.
        if (const auto* energy = cost->As<cfg::Plots::CostEnergy>()) {
            prices.push_back({"体力", "Huobi_1004", energy->Num, res.Energy.Value >= energy->Num});
        } else if (const auto* stones = cost->As<cfg::Plots::CostStone>()) {
            prices.push_back({"灵石", "Huobi_1003", stones->Num, res.Stone.Value >= stones->Num});
        }
    }
    return prices;
}

const char* TermColor(bool isMet) {
    return isMet ? "#364059" : "#FF4342";
}

std::string NeedText(const GameLogic::Role& role, cfg::Role::AttrType type, float needed) {
    // Reaching the need exactly is enough: for a need of 100, a value of 100 is dark and 99 is
    // red.
    return fmt::format("（<color={}>{}：{}</color>）", TermColor(role.GetFinalRoleAttrValue(type) >= needed),
                       role.GetAttrName(type), NumberText(needed));
}

} // namespace Qingya::View
