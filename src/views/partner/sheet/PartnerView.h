#pragma once

#include "views/common/GameView.h"

namespace Qingya::View {

struct PartnerViewParam : Velk::UIViewParam {
    bool isFuBen = false; // opened from a dungeon, where equipment and team cannot be changed
};

// The sheet of the main character and of each befriended partner.
class PartnerView final : public GameViewOf<Velk::UIController, PartnerViewParam> {
public:
    static constexpr Velk::UIViewInfoAttribute Info{"PartnerView"};
};

} // namespace Qingya::View
