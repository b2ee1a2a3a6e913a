#pragma once

#include "config/items/Items.h"

namespace Qingya::GameLogic {

// A treasure that the main character owns.
class Treasure {
public:
    explicit Treasure(const cfg::Items::TreasureCfg& row) : _cfg(&row) {}

    // Also the id of the item that stands for it in the item store.
    int Id() const { return _cfg->ID; }
    const cfg::Items::TreasureCfg& GetTreasureCfg() const { return *_cfg; }

private:
    const cfg::Items::TreasureCfg* _cfg;
};

} // namespace Qingya::GameLogic
