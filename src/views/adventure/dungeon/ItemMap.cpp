/*
 * Draws one cell of the dungeon map from the current state of its node. The constructor hides all
 * children, Show picks ground, icon and effect anew at each call, and ShowRoad adds road halves.
 * The name of the effect last asked for is kept, so repeated calls to Show restart it only when it
 * changes.
 */
#include "views/adventure/dungeon/ItemMap.h"

#include "framework/extensions/TransformExtension.h"
#include "views/common/SpriteHelper.h"

#include <fmt/format.h>

#include <array>

namespace Qingya::View {

using namespace GameLogic;

namespace {

// A sprite, a looping effect, or neither.
struct MapCellLook {
    std::string_view Icon;
    std::string_view Effect;
};

// Picks the look by the class of the cell's element. An opened cell gets its own icon whatever it
// holds; a cell with no match, or whose element is finished, gets an empty look.
MapCellLook LookOfCell(const AdventureNode& cell) {
    // The names are literals, so the views handed out stay valid after the call; _effect and the
    // PlayEffect coroutine rely on that.
    static constexpr auto Looks = std::to_array<std::pair<const std::type_info*, MapCellLook>>({
        {&typeid(ElementCommonEnemy), {.Icon = "Fuben_Gezi_Icon_Putongguai_1_1"}},
        {&typeid(ElementBlueMedicine), {.Icon = "Fuben_Gezi_Icon_Landanyao_1_1"}},
        {&typeid(ElementRedMedicine), {.Icon = "Fuben_Gezi_Icon_Hongdanyao_1_1"}},
        {&typeid(ElementTeleport), {.Effect = "PGFX_101"}},
        {&typeid(ElementEliteEnemy), {.Effect = "PGFX_102"}},
        {&typeid(ElementBoss), {.Effect = "PGFX_103"}},
        {&typeid(ElementBox), {.Effect = "PGFX_104"}},
    });
    if (cell.Status == AdventureNodeStatus::Opened) {
        return {.Icon = "Fuben_Gezi_Icon_Yitongguo_1_1"};
    }
    for (const auto& [elementClass, look] : Looks) {
        if (cell.Node->Holds(*elementClass) && !cell.Node->NodeElement->IsFinish()) {
            return look;
        }
    }
    return {};
}

// A value outside the four directions gives an empty name, which ShowRoad takes as nothing to
// draw.
std::string_view RoadTowards(Direction direction) {
    switch (direction) {
    case Direction::North:
        return "North";
    case Direction::South:
        return "South";
    case Direction::West:
        return "West";
    case Direction::East:
        return "East";
    }
    return {};
}

} // namespace

ItemMap::ItemMap(std::shared_ptr<const IAdventure> run, const AdventureNode& node, int realm)
    : Node(node), _run(std::move(run)), _realm(realm) {
    Velk::TransformExtension::ActiveChilds(&Object(), false);
}

void ItemMap::Show() {
    SpriteHelper::SetDungeonSprite(fmt::format("Fuben_Gezi_Di_{}_1", _realm), Bind("Btn"));
    Btn->SetActive(true);
    Btn->SetInteractable(Node.Status == AdventureNodeStatus::CanOpen);

    const MapCellLook look = LookOfCell(Node);
    SpriteHelper::SetDungeonSprite(look.Icon, IconImage);
    IconImage->SetActive(!look.Icon.empty());
    // An effect that is playing goes on undisturbed.
    if (std::exchange(_effect, look.Effect) != look.Effect) {
        _loadingEffect.Cancel();
        IconSkeletonGraphic->SetActive(false);
        if (!look.Effect.empty()) {
            _loadingEffect.Start(PlayEffect(look.Effect));
        }
    }
}

Task<> ItemMap::PlayEffect(std::string_view effect) {
    const auto data = co_await LoadSkeleton(effect);
    IconSkeletonGraphic->SetData(data);
    IconSkeletonGraphic->PlayLooping(effect);
    IconSkeletonGraphic->SetActive(true);
}

void ItemMap::ShowRoad(Direction direction) const {
    if (const std::string_view name = RoadTowards(direction); !name.empty()) {
        const auto road = Bind<Image>(name);
        SpriteHelper::SetDungeonSprite(fmt::format("Fuben_Gezi_Di_{}_2", _realm), road);
        road->SetActive(true);
    }
}

} // namespace Qingya::View
