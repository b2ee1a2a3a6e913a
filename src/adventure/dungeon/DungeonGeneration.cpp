// How DungeonSystem lays out a map: fixed numbers of elements on random cells, then random passages.

#include "adventure/dungeon/DungeonSystem.h"
#include "platform/core/Random.h"

#include <algorithm>
#include <span>
#include <vector>

namespace Qingya::GameLogic {
namespace {

// Used only while planning. CreateElement turns a kind into its class, and the save names elements
// by TypeName, not by these numbers.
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

// One placement step: `Num` times over, one element of each kind in `t`, each on a random cell of the lines
// in `Line` that holds `OnElement` so far.
struct Step {
    // A cell outside these lines is never a candidate, even if the step finds no other.
    std::vector<int> Line;
    int Num = 1;
    ElementType OnElement = ElementType::Empty;
    std::vector<ElementType> t;
};
using Steps = std::vector<Step>;

std::vector<int> LinesFromTo(int first, int last) {
    std::vector<int> lines;
    for (int line = first; line <= last; ++line) {
        lines.push_back(line);
    }
    return lines;
}

// The last line is a refuge behind the boss: nothing to fight or to loot goes there.
const Steps InitStep{{.Line = {1}, .t = {ElementType::Init}}};
const Steps BossStep{{.Line = {18, 19}, .t = {ElementType::Boss}}};
const Steps MedicineStep{
    {.Line = LinesFromTo(1, 10), .t = {ElementType::RedMedicine, ElementType::BlueMedicine}},
    {.Line = LinesFromTo(11, 20), .t = {ElementType::RedMedicine, ElementType::BlueMedicine}},
};
// Three teleports: one on the way up, one before the boss's lines and one behind them.
const Steps TeleportStep{
    {.Line = {5, 6, 7, 8}, .t = {ElementType::Teleport}},
    {.Line = {12, 13, 14, 15}, .t = {ElementType::Teleport}},
    {.Line = {20}, .t = {ElementType::Teleport}},
};
const Steps BoxStep{{.Line = LinesFromTo(1, 19), .Num = 2, .t = {ElementType::Box}}};
// Twenty enemies, five of whom then become elites.
const Steps EnemyStep{
    {.Line = LinesFromTo(1, 19), .Num = 20, .t = {ElementType::CommonEnemy}},
    {.Line = LinesFromTo(1, 19), .Num = 5, .OnElement = ElementType::CommonEnemy, .t = {ElementType::Elite}},
};

// The order matters, since a step normally takes only cells that are still empty. Steps bound to
// few lines come before the enemies, which could otherwise fill those lines. The six realms place
// 1 start, 1 boss, 4 medicines, 3 teleports, 2 boxes and 20 enemies, 31 cells in all; the demon
// realms place 26.
const std::vector<const Steps*> LiuDaoSteps{&InitStep,     &BossStep, &MedicineStep,
                                            &TeleportStep, &BoxStep,  &EnemyStep};
// The demon realms have no teleports and no boxes.
const std::vector<const Steps*> TianMoSteps{&InitStep, &BossStep, &MedicineStep, &EnemyStep};

// Both may fall on one column, which leaves a single passage.
constexpr int PassageDrawsPerLine = 2;

// Collects the candidates afresh on each call, because the previous placement changed the plan. A
// cell turned into an elite no longer holds a common enemy, so five upgrades hit five different
// cells and leave 15 common enemies and 5 elites.
void PlaceOneElement(std::span<NodeDef> plan, const Step& step, ElementType element) {
    std::vector<NodeDef*> candidates;
    for (NodeDef& cell : plan) {
        if (cell.Element == step.OnElement && std::ranges::find(step.Line, cell.Line) != step.Line.end()) {
            candidates.push_back(&cell);
        }
    }
    // The upper bound is exclusive: three candidates give 0, 1 or 2.
    const int pick = Random::Range(0, static_cast<int>(candidates.size()));
    // If no cell fits, at() throws, so a step that asks for more than its lines can hold stops the
    // generation.
    candidates.at(static_cast<std::size_t>(pick))->Element = element;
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
    // An empty cell gets an element too, so NodeElement is not null and Node::Holds and
    // Node::ToData can use it unchecked.
    return std::make_unique<ElementEmpty>();
}

Node CreateNode(const NodeDef& cell) {
    return {DungeonSystem::ToIndex(cell.Line, cell.Column), cell.Line, cell.Column,
            CreateElement(cell.Element)};
}

// Joins all neighbours within a line and digs at least one passage between adjacent lines.
// Together these keep every cell reachable from the start, whatever columns are drawn.
void DigPassages(Dungeon& map) {
    const auto cellAt = [&map](int line, int column) -> Node& {
        // Indexes start at 1 and positions at 0. This holds only while the cells lie in the order
        // in which GenerateDungeon plans them, line by line and by column within a line.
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
            // A repeated column changes nothing, since Link leaves a direction that is already
            // taken alone.
            Node::Link(cellAt(line, column), Direction::South, cellAt(line - 1, column), Direction::North);
        }
    }
}

} // namespace

// Works in three passes: a plan of plain cells, all empty at first, is filled step by step, then
// turned into nodes, then joined by passages. Each call draws a new map, so keeping it for later
// visits is up to the caller.
std::shared_ptr<Dungeon> DungeonSystem::GenerateDungeon(int id, cfg::Dungeons::DungeonType dungeonType) {
    std::vector<NodeDef> plan;
    for (int line = 1; line <= MaxLine; ++line) {
        for (int column = 1; column <= LinePerNode; ++column) {
            plan.push_back({line, column});
        }
    }
    // A type other than LIUDAO gets the steps of the demon realms.
    for (const Steps* steps : dungeonType == cfg::Dungeons::DungeonType::LIUDAO ? LiuDaoSteps : TianMoSteps) {
        for (const Step& step : *steps) {
            for (int i = 0; i < step.Num; ++i) {
                for (const ElementType element : step.t) {
                    PlaceOneElement(plan, step, element);
                }
            }
        }
    }

    std::vector<Node> nodes;
    nodes.reserve(plan.size());
    for (const NodeDef& cell : plan) {
        nodes.push_back(CreateNode(cell));
    }
    auto map = std::make_shared<Dungeon>(id, std::move(nodes));
    // Comes last because passages are pointers into the map's own list, which must have its final
    // size by then.
    DigPassages(*map);
    return map;
}

} // namespace Qingya::GameLogic
