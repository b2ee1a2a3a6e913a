#pragma once

#include "adventure/dungeon/IAdventure.h"
#include "views/common/GameView.h"

#include <map>
#include <memory>

namespace Qingya::View {

class ItemMap;

// The scrolling map of a run. It grows upwards from the first line as the party opens cell after cell.
class DungeonVewMap final : public GameWidget {
public:
    Handle<SceneObject> MapRoot = Bind("MapRoot");
    Handle<SceneObject> ItemMap = Bind("ItemMap");
    Handle<SceneObject> SpineOpen = Bind("SpineOpen");
    // Draws the cells out of reach too, for looking at whole maps.
    bool isShowAll = Setting("isShowAll", false);

    // Takes up a run in place of the last one. The realm numbers the ground and the roads.
    void Init(std::shared_ptr<IAdventure> adventure, int realm);
    void Clear();

private:
    void Awake() override;

    bool IsInSight(const AdventureNode& node) const;
    void FillMap();
    void DrawRoad(const View::ItemMap& cell) const;

    void ExploreNode(const AdventureNode& node);
    void OnNodeOpened(int index);
    void SetToCenter(const View::ItemMap& cell) const;
    void SetOpenSpine(const View::ItemMap& cell) const;

    Handle<ScrollView> _scroll = Bind();
    std::shared_ptr<IAdventure> _adventure;
    std::map<int, Handle<View::ItemMap>> _maps;
};

} // namespace Qingya::View
