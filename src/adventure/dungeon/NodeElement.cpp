/*
 * Turns dungeon elements into save records and back. Each ToData writes the type name and, where
 * the kind has any, its state and id; GetNode looks that name up in a table and passes the record
 * to the matching constructor, which reads the same slots again.
 */
#include "adventure/dungeon/NodeElement.h"

#include <algorithm>
#include <array>
#include <optional>
#include <stdexcept>

namespace Qingya::GameLogic {
namespace {

// The second value of each pair tells whether the first was given. An opened box is stored as {0,
// false} and {true, true}, so its zero is not mistaken for an id.
NodeElementData SavedElement(std::string_view typeName, std::optional<bool> flag = {},
                             std::optional<int> id = {}) {
    return {.Value_int = {id.value_or(0), id.has_value()},
            .Value_bool = {flag.value_or(false), flag.has_value()},
            .TypeName = std::string(typeName)};
}

// Pairs a saved name with the function that rebuilds its kind. A plain function pointer lets the
// table be built at compile time.
struct ElementMaker {
    std::string_view TypeName;
    std::unique_ptr<NodeElement> (*Make)(const NodeElementData&);
};

template <class Element>
constexpr ElementMaker MakerOf() {
    return {Element::TypeName, [](const NodeElementData& data) -> std::unique_ptr<NodeElement> {
                return std::make_unique<Element>(data);
            }};
}

// A new kind of element must be added here: without an entry it can still be saved, but GetNode
// throws when the map is loaded. The order is free, since the search goes by name.
constexpr std::array SeriszeHelper{
    MakerOf<ElementEmpty>(),       MakerOf<ElementInit>(),        MakerOf<ElementTeleport>(),
    MakerOf<ElementCommonEnemy>(), MakerOf<ElementEliteEnemy>(),  MakerOf<ElementBoss>(),
    MakerOf<ElementBox>(),         MakerOf<ElementRedMedicine>(), MakerOf<ElementBlueMedicine>(),
};

} // namespace

NodeElementData ElementEmpty::ToData() const {
    return SavedElement(TypeName);
}

NodeElementData ElementInit::ToData() const {
    return SavedElement(TypeName);
}

NodeElementData ElementTeleport::ToData() const {
    return SavedElement(TypeName);
}

NodeElementData ElementCommonEnemy::ToData() const {
    // The id goes back out as it came in, so a loaded map saves the same record until the enemy
    // dies.
    return SavedElement(TypeName, Dead, EnemyId);
}

NodeElementData ElementEliteEnemy::ToData() const {
    return SavedElement(TypeName, Dead, EliteId);
}

NodeElementData ElementBoss::ToData() const {
    return SavedElement(TypeName, Dead, BossId);
}

NodeElementData ElementBox::ToData() const {
    return SavedElement(TypeName, IsFinish());
}

NodeElementData ElementRedMedicine::ToData() const {
    return SavedElement(TypeName, IsFinish());
}

NodeElementData ElementBlueMedicine::ToData() const {
    return SavedElement(TypeName, IsFinish());
}

std::unique_ptr<NodeElement> DungeonSeriszeHelper::GetNode(const NodeElementData& data) {
    const auto maker = std::ranges::find(SeriszeHelper, data.TypeName, &ElementMaker::TypeName);
    if (maker == SeriszeHelper.end()) {
        throw std::out_of_range("Unknown dungeon element '" + data.TypeName + "'");
    }
    return maker->Make(data);
}

} // namespace Qingya::GameLogic
