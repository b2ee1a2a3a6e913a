#pragma once

#include "platform/widgets/ScrollView.h"

namespace Qingya::Services {

// A scroll view that drifts from end to end while the player leaves it alone, resting at each turn.
// In a template: `ScrollView { widgets: "AutoScrollRect" }`.
class AutoScrollRect final : public ScrollView {
public:
    // Stop drifting, and start again after a rest.
    void OnEnter() { Rest(false); }
    void OnLeave() { Rest(true); }

private:
    void Update() override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void Rest(bool thenMove);

    bool _autoMove = true;
    int _curValue = -1; // the direction: up is positive
    float _delay = 1;
    float _curRunTime = 0;
};

QINGYA_COMPONENT(AutoScrollRect);

} // namespace Qingya::Services
