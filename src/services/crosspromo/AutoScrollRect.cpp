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

    // A frame's step is smaller than the margin at an end, so only arriving there is a turn.
    const float position = VerticalNormalizedPosition();
    const int direction = position > 0.999F ? -1 : position < 0.001F ? 1 : _curValue;
    if (direction != _curValue) {
        _curValue = direction;
        _curRunTime = 0;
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
