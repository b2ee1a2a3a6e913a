#pragma once

#include "adventure/dungeon/IAdventure.h"
#include "views/common/GameView.h"

#include <memory>

namespace Qingya::View {

struct DungeonViewParam {
    std::shared_ptr<IAdventure> Adventure;
};

struct DungeonViewController final : Velk::UIController {};

// A dungeon run: the party's state above, the map below.
class DungeonView final : public GameViewOf<DungeonViewController, DungeonViewParam> {
public:
    static constexpr Velk::UIViewInfoAttribute Info{"DungeonView"};
};

} // namespace Qingya::View
