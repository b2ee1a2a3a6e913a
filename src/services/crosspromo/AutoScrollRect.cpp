#include "services/crosspromo/AutoScrollRect.h"

#include "platform/core/Application.h"

namespace Qingya::Services {

void AutoScrollRect::Update() {
    constexpr float SharePerSecond = 0.05F;
    if (!_autoMove) {
        return;
    }
    const float elapsed = App().Time().Delta;
    if (_curRunTime < _delay) {
        _curRunTime += elapsed;
        return;
    }

    // Every frame that begins within the margin of an end rests again, so a slow frame rate rests
    // there more than once before the list has stepped clear of it.
    const float position = VerticalNormalizedPosition();
    if (position > 0.999F) {
        _curRunTime = 0;
        _curValue = -1;
    } else if (position < 0.001F) {
        _curRunTime = 0;
        _curValue = 1;
    }
    SetVerticalNormalizedPosition(position + elapsed * static_cast<float>(_curValue) * SharePerSecond);
}

void AutoScrollRect::OnBeginDrag(const PointerEvent& event) {
    ScrollView::OnBeginDrag(event);
    OnEnter();
}

void AutoScrollRect::OnEndDrag(const PointerEvent& event) {
    ScrollView::OnEndDrag(event);
    OnLeave();
}

void AutoScrollRect::Rest(bool thenMove) {
    _autoMove = thenMove;
    _curRunTime = 0;
}

} // namespace Qingya::Services
