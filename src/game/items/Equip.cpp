/*
 * Converts between the shared pieces used in play and the plain copies in a save, keeping their
 * order.
 */
#include "game/items/Equip.h"

#include "config/ConfigManager.h"
#include "game/helpers/SavedRow.h"

namespace Qingya::GameLogic {

std::vector<Equip> SaveEquips(const std::vector<EquipPtr>& pieces) {
    std::vector<Equip> saved;
    for (const EquipPtr& piece : pieces) {
        saved.push_back(*piece);
    }
    return saved;
}

std::vector<EquipPtr> LoadEquips(const std::vector<Equip>& saved) {
    std::vector<EquipPtr> pieces;
    for (const Equip& piece : saved) {
        if (FindSavedRow(Config().Equip, piece.Id, "equipment")) {
            // Each load makes new objects, so a pointer from before it matches none of them.
            pieces.push_back(std::make_shared<Equip>(piece));
        }
    }
    return pieces;
}

} // namespace Qingya::GameLogic
