#pragma once

#include "game/plots/Events.h"
#include "views/common/GameView.h"
#include "views/home/role_panel/MainViewRole.h"

#include <vector>

namespace Qingya::View {

// Tells the player what each story step costs and gives, in toasts and the reward pop-up, and then redraws
// the role panels. It sits on the main screen's root, and so hears the stories of every screen above.
class RewardAnnouncer final : public GameWidget {
public:
    RewardAnnouncer();

private:
    void ShowRewardAndCost(const IPlotNode& node);
    // False when the step promises items and gave none.
    bool ShowItems(const IPlotNode& node);
    void ShowStoneOrEnergy(const ShowRewardStoneOrEnergyEvent& event);
    Task<> ShowAttrs(std::vector<RewardAttrInfo> rewards);

    Handle<MainViewRole> _rolePanel = Bind("RolePanel");
    int _showToastNum = 0; // groups of attribute toasts that a later sequence has to wait for
};

} // namespace Qingya::View
