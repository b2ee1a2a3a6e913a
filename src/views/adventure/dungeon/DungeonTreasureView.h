#pragma once

#include "views/common/CanInListView.h"

#include <vector>

namespace Qingya::View {

struct DungeonTreasureViewParam {
    bool IsSelect = false; // Choose one of them, rather than be given the first.
    std::vector<int> TreasureIds;
};

struct DungeonTreasureViewController final : Velk::UIController {};

// Treasure cards: one to be taken, or several that lie face down to be chosen from.
class DungeonTreasureView final
    : public CanInListViewOf<DungeonTreasureViewController, DungeonTreasureViewParam> {
public:
    static constexpr Velk::UIViewInfoAttribute Info{"DungeonTreasureView"};
};

} // namespace Qingya::View
