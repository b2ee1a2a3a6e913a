#pragma once

#include "views/common/GameView.h"

namespace Qingya::View {

struct BuildingViewParam {
    int BuildingId = 0;
};

struct BuildingViewController final : Velk::UIController {};

// The inside of a building: the people to talk to there, and its places or dungeons.
class BuildingView final : public GameViewOf<BuildingViewController, BuildingViewParam> {
public:
    static constexpr Velk::UIViewInfoAttribute Info{"BuildingView"};
};

} // namespace Qingya::View
