/*
 * Lays out the cells of a run and keeps them in step with it. Init builds one cell per node and
 * wires its tap to ExploreNode, which sends a command and changes nothing here. The map moves on
 * when OpenDungeonNodeEvent comes back: it centres the opened cell, plays the effect on it and
 * redraws what is in sight. Clear ends the run, and Init calls it first.
 */
#include "views/adventure/dungeon/DungeonVewMap.h"

#include "adventure/dungeon/Commands.h"
#include "adventure/dungeon/Events.h"
#include "platform/core/Application.h"
#include "platform/tween/Tween.h"
#include "views/adventure/combat/CombatView.h"
#include "views/adventure/dungeon/ItemMap.h"

#include <algorithm>

namespace Qingya::View {
namespace {

constexpr float CentringSeconds = 0.3F;

} // namespace

void DungeonVewMap::Awake() {
    Listen<OpenDungeonNodeEvent>([this](const OpenDungeonNodeEvent& opened) {
        // The listeners stay on between runs, when there are no cells and the lookup in
        // OnNodeOpened would throw.
        if (_adventure) {
            OnNodeOpened(opened.Index);
        }
    });
    Listen<StartCombatEvent>([this] {
        if (_adventure) {
            UI().OpenView<CombatView>();
        }
    });
}

void DungeonVewMap::Init(std::shared_ptr<IAdventure> adventure, int realm) {
    // Has to come before the new run is stored, since it resets `_adventure`.
    Clear();
    _adventure = std::move(adventure);

    // The grid fills from its top row, which is the last line.
    std::vector<const AdventureNode*> nodes;
    for (const AdventureNode& node : _adventure->GetMaps()) {
        nodes.push_back(&node);
    }
    std::ranges::stable_sort(nodes, std::greater{}, &AdventureNode::Line);
    for (const AdventureNode* node : nodes) {
        const auto object = Instantiate(ItemMap, MapRoot);
        object->SetName(fmt::format("Cell_{}", node->Index()));
        const auto cell = _maps[node->Index()] =
            object->AddComponent<View::ItemMap>(_adventure, *node, realm);
        cell->Btn->OnClick.Set([this, node] { ExploreNode(*node); });
    }
    FillMap();
    _scroll->SetVerticalNormalizedPosition(0);
}

void DungeonVewMap::Clear() {
    // A centring still under way would go on scrolling the next run's map.
    Tweens::Kill(&Object());
    // The cells leave the grid and sight at once, and go one a frame, each keeping its part of the run
    // until then: a whole map torn down at once would stall the frame that leaves it, which is also the
    // frame that opens whatever comes next.
    const float frameSeconds = 1.0F / static_cast<float>(std::max(App().TargetFrameRate, 1));
    float delay = 0;
    for (const auto& cell : MapRoot->Children()) {
        cell->SetActive(false);
        cell->SetParent(&Object());
        cell->Destroy(delay += frameSeconds);
    }
    _maps.clear();
    _adventure.reset();
}

bool DungeonVewMap::IsInSight(const AdventureNode& node) const {
    return isShowAll || node.Status != AdventureNodeStatus::Close;
}

// Goes over all the cells, not just the opened one, since a change of status may bring others into
// sight and give old cells new roads.
void DungeonVewMap::FillMap() {
    for (const auto& [index, cell] : _maps) {
        if (IsInSight(cell->Node)) {
            cell->Show();
            DrawRoad(*cell);
        }
    }
}

// Draws this cell's side of each road, and only where the neighbour is in sight too. The caller
// has checked the cell itself.
void DungeonVewMap::DrawRoad(const View::ItemMap& cell) const {
    for (const auto& [direction, neighbour] : _adventure->LinkNodes(cell.Node)) {
        if (IsInSight(*neighbour)) {
            cell.ShowRoad(direction);
        }
    }
}

void DungeonVewMap::ExploreNode(const AdventureNode& node) {
    if (node.Status != AdventureNodeStatus::CanOpen) {
        return;
    }
    // Being out of move points brings a warning, but the command still goes out.
    if (_adventure->GetMovePoint().Value <= 0) {
        UI().ShowToast("您很虚弱，请尽快离开此地！");
    }
    SendCommand<ExploreNodeCommand>(node.Index());
}

void DungeonVewMap::OnNodeOpened(int index) {
    const View::ItemMap& cell = *_maps.at(index);
    SetToCenter(cell);
    SetOpenSpine(cell);
    FillMap();
}

void DungeonVewMap::SetToCenter(const View::ItemMap& cell) const {
    const float from = _scroll->Offset().y;
    const float aboveMiddle = Object().ToLocal(cell.Object().WorldPosition()).y;
    // From offset 200, a cell 120 above the middle gives 80. One 300 above would give -100 and
    // stops at 0, the edge of the map.
    const float to = std::clamp(from - aboveMiddle, 0.0F, _scroll->MaxOffset().y);
    Tweens::Kill(&Object());
    Tweens::Value(&Object(), from, to, CentringSeconds, [scroll = _scroll](float offset) {
        scroll->SetOffset({0, offset});
    });
}

void DungeonVewMap::SetOpenSpine(const View::ItemMap& cell) const {
    const auto effect = Instantiate(SpineOpen, &cell.Object());
    effect->Get<SkeletonGraphic>()->Play("PGFX_105", [effect] { effect->Destroy(); });
}

} // namespace Qingya::View
