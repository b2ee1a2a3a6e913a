/*
 * Sorts the help pages into one queue per guide at the start, and sends an event when a newcomer
 * first reaches a place. Whoever shows the guide then empties its queue through GetCurrGuidance.
 */
#include "game/guidance/NewComerSystem.h"

#include "config/ConfigManager.h"
#include "game/guidance/Events.h"
#include "game/guidance/NewComerModel.h"

namespace Qingya::GameLogic {

void NewComerSystem::OnInit() {
    using enum cfg::NewPeopleGuidanceType;
    for (const auto& row : Config().NewPeopleHelp.DataList()) {
        if (row.GuidanceType == MainGame || row.GuidanceType == FuBen) {
            // The queue points at the table's own rows, so these must stay in place while the
            // system lives.
            _unreadPages[row.GuidanceType].push_back(&row);
        }
    }
}

void NewComerSystem::EnterMainView() {
    if (auto& player = *GetModel<NewComerModel>(); player.IsNewComer() && !player.HaveBeenToMainView()) {
        // Marked before the event goes out, so a listener that leads back here asks for no second
        // guide.
        player.EnterMainView();
        SendEvent<ShowMainViewGuidanceEvent>();
    }
}

void NewComerSystem::EnterDungeon() {
    if (auto& player = *GetModel<NewComerModel>(); player.IsNewComer() && !player.HaveBeenToDungeon()) {
        player.EnterDungeon();
        SendEvent<ShowDungeonGuidanceEvent>();
    }
}

const cfg::NewPeopleHelpCfg* NewComerSystem::GetCurrGuidance(cfg::NewPeopleGuidanceType type) {
    auto& pages = _unreadPages[type];
    if (pages.empty()) {
        return nullptr;
    }
    const auto* page = pages.front();
    pages.pop_front();
    return page;
}

} // namespace Qingya::GameLogic
