#pragma once

#include "framework/architecture/Architecture.h"
#include "game/items/Equip.h"

#include <vector>

namespace Qingya::GameLogic {

class Role;

// Rolls equipment and moves it between the package and its wearers.
class ItemSystem final : public Velk::AbstractSystem {
public:
    // A new piece from any row, from the rows of a quality, or from the rows of an item. Null when no row
    // fits.
    EquipPtr GenerateEquipment();
    EquipPtr GenerateEquipment(cfg::Items::EQuality quality);
    EquipPtr GenerateEquipmentByID(int itemId);

    // Also lights the package's red dot.
    void AddEquipToPackage(const EquipPtr& equip);
    void AddEquipToPackage(const std::vector<EquipPtr>& equips);

    // Puts on a piece from the package; what the role wore in that slot goes back there.
    bool Equip(Role& role, EquipPtr equip);
    // Returns a worn piece to the package.
    bool UnEquip(Role& role, EquipPtr equip);
};

} // namespace Qingya::GameLogic
