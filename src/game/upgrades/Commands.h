#pragma once

#include "game/upgrades/Events.h"
#include "game/upgrades/HeavenMainSystem.h"

namespace Qingya::GameLogic {

// Buys the next grade of an upgrade.
class TiShengButtomCommand final : public Velk::AbstractCommand {
public:
    explicit TiShengButtomCommand(cfg::Role::AttrType kind) : attrType(kind) {}

    cfg::Role::AttrType attrType;

private:
    void OnExecute() override { GetSystem<HeavenMainSystem>()->TiShengButton(attrType); }
};

// Sells every upgrade back.
class ResetAttrCommand final : public Velk::AbstractCommand {
    void OnExecute() override { GetSystem<HeavenMainSystem>()->ResetAttr(); }
};

// Watches an ad for soul.
class WatchAbButtonCommand final : public Velk::AbstractCommand {
    void OnExecute() override { GetSystem<HeavenMainSystem>()->ClickWatchAbButton(); }
};

class RefereshInfoCommand final : public Velk::AbstractCommand {
    void OnExecute() override { SendEvent<RefreshInfoEvent>(); }
};

} // namespace Qingya::GameLogic
