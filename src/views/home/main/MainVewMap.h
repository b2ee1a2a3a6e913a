#pragma once

#include "platform/core/OrderedMap.h"
#include "views/common/GameView.h"

#include <memory>
#include <vector>

namespace Qingya::GameLogic {
class Building;
}

namespace Qingya::View {

// The buildings of the valley, with an arrow over the one where the character stands.
class MainVewMap final : public GameWidget {
public:
    // Draws these buildings. A cell is made once, and only hidden when its building leaves the map.
    void SetBuilding(const std::vector<std::shared_ptr<Building>>& buildings);

private:
    void Update() override;

    void Draw(const Building& building);
    void PlaceCells();
    void Visit(int id);

    Handle<SceneObject> ItemMap = Bind("ItemMap");
    Handle<SceneObject> MapRoot = Bind("MapRoot");
    OrderedMap<int, Handle<SceneObject>> _maps;
    Vec2 _placedFor; // the screen's size
};

} // namespace Qingya::View
