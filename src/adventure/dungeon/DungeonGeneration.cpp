// How DungeonSystem lays out a map: fixed numbers of elements on random cells, then random passages.

#include "adventure/dungeon/DungeonSystem.h"
#include "platform/core/Random.h"

#include <array>
#include <span>

namespace Qingya::GameLogic {
namespace {

enum class ElementType {
    Empty = 1,
    CommonEnemy,
    Elite,
    Boss,
    Box,
    RedMedicine,
    BlueMedicine,
    Teleport,
    Init
};

// A cell while the map is being planned.
struct NodeDef {
    int Line;
    int Column;
    ElementType Element = ElementType::Empty;
};

// Puts `Num` elements of one kind on cells of some lines that hold `OnElement` so far.
struct PlacementStep {
    ElementType Element;
    int FirstLine;
    int LastLine;
    int Num = 1;
    ElementType OnElement = ElementType::Empty;
    bool IsLiuDaoOnly = false;
};

// The last line is a refuge behind the boss: nothing to fight or to loot goes there.
constexpr auto PlacementSteps = std::to_array<PlacementStep>({
    {.Element = ElementType::Init, .FirstLine = 1, .LastLine = 1},
    {.Element = ElementType::Boss, .FirstLine = 18, .LastLine = 19},
    {.Element = ElementType::RedMedicine, .FirstLine = 1, .LastLine = 10},
    {.Element = ElementType::BlueMedicine, .FirstLine = 1, .LastLine = 10},
    {.Element = ElementType::RedMedicine, .FirstLine = 11, .LastLine = 20},
    {.Element = ElementType::BlueMedicine, .FirstLine = 11, .LastLine = 20},
    {.Element = ElementType::Teleport, .FirstLine = 5, .LastLine = 8, .IsLiuDaoOnly = true},
    {.Element = ElementType::Teleport, .FirstLine = 12, .LastLine = 15, .IsLiuDaoOnly = true},
    {.Element = ElementType::Teleport, .FirstLine = 20, .LastLine = 20, .IsLiuDaoOnly = true},
    {.Element = ElementType::Box, .FirstLine = 1, .LastLine = 19, .Num = 2, .IsLiuDaoOnly = true},
    {.Element = ElementType::CommonEnemy, .FirstLine = 1, .LastLine = 19, .Num = 20},
    {.Element = ElementType::Elite,
     .FirstLine = 1,
     .LastLine = 19,
     .Num = 5,
     .OnElement = ElementType::CommonEnemy},
});

// Both may fall on one column, which leaves a single passage.
constexpr int PassageDrawsPerLine = 2;

void PlaceOneElement(std::span<NodeDef> plan, const PlacementStep& step) {
    std::vector<NodeDef*> candidates;
    for (NodeDef& cell : plan) {
        if (cell.Element == step.OnElement && cell.Line >= step.FirstLine && cell.Line <= step.LastLine) {
            candidates.push_back(&cell);
        }
    }
    const int pick = Random::Range(0, static_cast<int>(candidates.size()));
    candidates.at(static_cast<std::size_t>(pick))->Element = step.Element;
}

std::unique_ptr<NodeElement> CreateElement(ElementType type) {
    switch (type) {
    case ElementType::CommonEnemy:
        return std::make_unique<ElementCommonEnemy>();
    case ElementType::Elite:
        return std::make_unique<ElementEliteEnemy>();
    case ElementType::Boss:
        return std::make_unique<ElementBoss>();
    case ElementType::Box:
        return std::make_unique<ElementBox>();
    case ElementType::RedMedicine:
        return std::make_unique<ElementRedMedicine>();
    case ElementType::BlueMedicine:
        return std::make_unique<ElementBlueMedicine>();
    case ElementType::Teleport:
        return std::make_unique<ElementTeleport>();
    case ElementType::Init:
        return std::make_unique<ElementInit>();
    case ElementType::Empty:
        break;
    }
    return std::make_unique<ElementEmpty>();
}

Node CreateNode(const NodeDef& cell) {
    return {DungeonSystem::ToIndex(cell.Line, cell.Column), cell.Line, cell.Column,
            CreateElement(cell.Element)};
}

void DigPassages(Dungeon& map) {
    const auto cellAt = [&map](int line, int column) -> Node& {
        return map.Maps[static_cast<std::size_t>(DungeonSystem::ToIndex(line, column) - 1)];
    };
    for (int line = 1; line <= DungeonSystem::MaxLine; ++line) {
        for (int column = 1; column < DungeonSystem::LinePerNode; ++column) {
            Node::Link(cellAt(line, column), Direction::East, cellAt(line, column + 1), Direction::West);
        }
    }
    for (int line = 2; line <= DungeonSystem::MaxLine; ++line) {
        for (int draw = 0; draw < PassageDrawsPerLine; ++draw) {
            const int column = Random::Range(1, DungeonSystem::LinePerNode + 1);
            Node::Link(cellAt(line, column), Direction::South, cellAt(line - 1, column), Direction::North);
        }
    }
}

} // namespace

std::shared_ptr<Dungeon> DungeonSystem::GenerateDungeon(int id, cfg::Dungeons::DungeonType dungeonType) {
    std::vector<NodeDef> plan;
    for (int line = 1; line <= MaxLine; ++line) {
        for (int column = 1; column <= LinePerNode; ++column) {
            plan.push_back({line, column});
        }
    }
    for (const PlacementStep& step : PlacementSteps) {
        if (!step.IsLiuDaoOnly || dungeonType == cfg::Dungeons::DungeonType::LIUDAO) {
            for (int i = 0; i < step.Num; ++i) {
                PlaceOneElement(plan, step);
            }
        }
    }

    std::vector<Node> nodes;
    nodes.reserve(plan.size());
    for (const NodeDef& cell : plan) {
        nodes.push_back(CreateNode(cell));
    }
    auto map = std::make_shared<Dungeon>(id, std::move(nodes));
    DigPassages(*map);
    return map;
}

} // namespace Qingya::GameLogic
