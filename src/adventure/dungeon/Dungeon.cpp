/*
 * Builds the cells of a map, joins them by passages and converts both to and from the saved form.
 * In memory a passage is a raw pointer, in the save it is the index of the other cell, so loading
 * creates all cells before it links the first.
 */
#include "adventure/dungeon/Dungeon.h"

#include <unordered_map>
#include <utility>

namespace Qingya::GameLogic {

Node::Node(int index, int line, int column, std::unique_ptr<GameLogic::NodeElement> element)
    : Index(index), Line(line), Column(column), NodeElement(std::move(element)) {}

bool Node::Holds(const std::type_info& elementClass) const {
    const auto& element = *NodeElement;
    // The reference yields the class of the object itself, so asking for a base class does not
    // match a derived element.
    return typeid(element) == elementClass;
}

void Node::Link(Node& first, Direction fromFirst, Node& second, Direction fromSecond) {
    first.Link(fromFirst, second);
    second.Link(fromSecond, first);
}

void Node::Link(Direction direction, Node& node) {
    if (!_links.Contains(direction)) {
        _links[direction] = &node;
    }
}

void Node::UnLink(Direction direction) {
    _links.Remove(direction);
}

Node* Node::GetLinkNode(Direction direction) const {
    return _links.ValueOr(direction, nullptr);
}

NodeData Node::ToData() const {
    NodeData data{.Index = Index, .Line = Line, .Column = Column, .NodeElement = NodeElement->ToData()};
    for (const auto& [direction, node] : _links) {
        data._links[static_cast<int>(direction)] = node->Index;
    }
    return data;
}

Dungeon::Dungeon(int id, std::vector<Node> nodes) : ID(id), Maps(std::move(nodes)) {}

Dungeon::Dungeon(const DungeonData& data) : ID(data.ID) {
    // The addresses kept in byIndex would dangle if the list grew and moved its cells.
    Maps.reserve(data.Maps.size());
    std::unordered_map<int, Node*> byIndex;
    for (const NodeData& saved : data.Maps) {
        byIndex[saved.Index] = &Maps.emplace_back(saved.Index, saved.Line, saved.Column,
                                                  DungeonSeriszeHelper::GetNode(saved.NodeElement));
    }
    for (std::size_t i = 0; i < Maps.size(); ++i) {
        for (const auto& [direction, index] : data.Maps[i]._links) {
            // The one-way Link is enough, because each cell saved its own end of a passage.
            Maps[i].Link(static_cast<Direction>(direction), *byIndex.at(index));
        }
    }
}

DungeonData Dungeon::ToData() const {
    DungeonData data{.ID = ID};
    data.Maps.reserve(Maps.size());
    for (const Node& node : Maps) {
        data.Maps.push_back(node.ToData());
    }
    return data;
}

} // namespace Qingya::GameLogic
