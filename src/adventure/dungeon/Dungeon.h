#pragma once

#include "adventure/dungeon/DungeonData.h"
#include "adventure/dungeon/NodeElement.h"
#include "platform/core/OrderedMap.h"

#include <memory>
#include <typeinfo>
#include <vector>

namespace Qingya::GameLogic {

// Lines are counted from the south, where a run starts.
enum class Direction { North = 1, South = 2, West = 3, East = 4 };

// One cell of a map. It knows its neighbours but does not own them.
class Node {
public:
    int Index;
    int Line;
    int Column;
    std::unique_ptr<GameLogic::NodeElement> NodeElement;

    Node(int index, int line, int column, std::unique_ptr<GameLogic::NodeElement> element);

    // Whether the element is of exactly this class.
    bool Holds(const std::type_info& elementClass) const;

    // Passages. A direction that is already taken keeps its first link.
    static void Link(Node& first, Direction fromFirst, Node& second, Direction fromSecond);
    void Link(Direction direction, Node& node);
    void UnLink(Direction direction);
    Node* GetLinkNode(Direction direction) const;
    const OrderedMap<Direction, Node*>& LinkNodes() const { return _links; }

    NodeData ToData() const;

private:
    OrderedMap<Direction, Node*> _links;
};

// The map of one dungeon. It lasts for a life, and so does whatever was beaten, opened or taken in it.
class Dungeon {
public:
    int ID;

    // Line by line from the south-west. The cells point at each other, so the list is never resized.
    std::vector<Node> Maps;

    Dungeon(int id, std::vector<Node> nodes);

    // Rebuilds cells and passages. A link to a cell that the map does not hold throws.
    explicit Dungeon(const DungeonData& data);

    DungeonData ToData() const;
};

} // namespace Qingya::GameLogic
