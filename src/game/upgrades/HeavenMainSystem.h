#pragma once

#include "config/Enums.h"
#include "framework/architecture/Architecture.h"

namespace Qingya::GameLogic {

// Sells permanent upgrades for soul, takes them back, and pays soul for ads.
class HeavenMainSystem final : public Velk::AbstractSystem {
public:
    // Buys the next grade. Nothing happens at the last one, or without the soul for it.
    void TiShengButton(cfg::Role::AttrType kind);
    // Returns every upgrade to grade 0 and refunds all that it cost.
    void ResetAttr();

    // Offers an ad. Whether one is due is for the caller to check.
    void ClickWatchAbButton();
    // Pays for an ad, counts it, and starts the countdown to the next.
    void SetDoubleGoldArea();
};

} // namespace Qingya::GameLogic
