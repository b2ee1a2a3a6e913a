#pragma once

#include "framework/architecture/Architecture.h"

namespace Qingya::GameLogic {

// The main character's choice of a technique after a level. The offer itself lives in the screen.
class GongFaSelectSystem final : public Velk::AbstractSystem {
public:
    // Draws another offer and sends it in a FillTreasureEvent.
    void RefreshGongFa();
    void OnComfirm(int selectId);
};

} // namespace Qingya::GameLogic
