#pragma once

#include "config/Enums.h"
#include "platform/widgets/Image.h"

#include <vector>

namespace Qingya::View {

// A mark for each strike of a tribulation, lit as it is survived.
class ThunderGroup final : public Component {
public:
    // That many strikes, all still to come.
    void SetThunders(int thunderNum);
    // Strikes count from 1.
    void SetThunderSprite(cfg::ThunderAreaType type, int currThunder);

    // Blue for a blue hit; gold for a gold one, and for a miss that was revived.
    static void ShowHit(cfg::ThunderAreaType type, const Handle<Image>& mark);

private:
    Handle<SceneObject> ThunderRoot = Bind("ThunderRoot");
    Handle<SceneObject> ThunderItem = Bind("ThunderItem");
    std::vector<Handle<Image>> ThunderList;
};

} // namespace Qingya::View
