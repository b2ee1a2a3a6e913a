#pragma once

#include "config/RootTables.h"
#include "framework/architecture/Architecture.h"
#include "platform/core/OrderedMap.h"

#include <deque>

namespace Qingya::GameLogic {

// The two short guides that a newcomer is shown, each once.
class NewComerSystem final : public Velk::AbstractSystem {
public:
    // Each asks for its guide if a newcomer is there for the first time.
    void EnterMainView();
    void EnterDungeon();

    // Hands out a guide's pages one by one; null after the last.
    const cfg::NewPeopleHelpCfg* GetCurrGuidance(cfg::NewPeopleGuidanceType type);

private:
    void OnInit() override;

    OrderedMap<cfg::NewPeopleGuidanceType, std::deque<const cfg::NewPeopleHelpCfg*>> _unreadPages;
};

} // namespace Qingya::GameLogic
