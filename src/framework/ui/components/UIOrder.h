#pragma once

#include "framework/ui/UILayer.h"
#include "platform/canvas/Canvas.h"

#include <string>
#include <utility>

namespace Qingya::Velk {

// Marks a setting as the name of a sorting layer, for tools. It does nothing in the game.
struct SortingLayerAttribute {};

// Gives its object, and all that is drawn below it, a fixed sorting layer and order.
class UIOrder final : public Component {
public:
    const std::string& SortingLayerName() const { return _sortingLayerName; }
    void SetSortingLayerName(const std::string& name) {
        if (std::exchange(_sortingLayerName, name) != name) {
            Refresh();
        }
    }

    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) {
        if (std::exchange(_sortingOrder, order) != order) {
            Refresh();
        }
    }

    void Refresh() const {
        const UILayer layer = ParseEnum<UILayer>(_sortingLayerName).value_or(UILayer::UIDefault);
        Object().GetOrAddComponent<Canvas>()->SetSorting(static_cast<int>(layer), _sortingOrder);
    }

private:
    void Start() override { Refresh(); }

    std::string _sortingLayerName = Setting("sortingLayerName", "");
    int _sortingOrder = Setting("sortingOrder", 0);
};

} // namespace Qingya::Velk
