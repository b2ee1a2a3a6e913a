#pragma once

#include "adventure/dungeon/IAdventure.h"
#include "platform/widgets/Widgets.h"
#include "views/common/AssetLease.h"

#include <memory>
#include <string_view>

namespace Qingya::View {

// One cell of the dungeon map.
class ItemMap final : public Component, private AssetLease {
public:
    // The node is one of the run's, which the cell keeps for as long as it lives. The realm numbers the
    // ground and the roads.
    ItemMap(std::shared_ptr<const GameLogic::IAdventure> run, const GameLogic::AdventureNode& node,
            int realm);

    const GameLogic::AdventureNode& Node;
    Handle<Button> Btn = Bind("Btn");
    Handle<Image> IconImage = Bind("Icon");
    Handle<SkeletonGraphic> IconSkeletonGraphic = Bind("IconFx");

    // A cell starts out of sight. Once shown, it has its ground and whatever waits on it now.
    void Show();
    // Its own half of the road to a neighbour.
    void ShowRoad(GameLogic::Direction direction) const;

private:
    Task<> PlayEffect(std::string_view effect);

    std::shared_ptr<const GameLogic::IAdventure> _run;
    int _realm;
    std::string_view _effect;
    LatestRequest _loadingEffect;
};

} // namespace Qingya::View
