/*
 * Keeps the view's offset within the content, whatever moves it. Drags, the wheel, the setters and
 * the fling all end in MoveTo, which clamps and then tells the item and OnScrolled of a real
 * change. LateUpdate measures the hand's speed while a drag lasts and carries on with it
 * afterwards, so letting go needs no step of its own to start a fling.
 */
#include "platform/widgets/ScrollView.h"

#include "platform/core/Application.h"

#include <algorithm>
#include <cmath>

namespace Qingya {
namespace {

// The share of a fling's speed that is left after one second. LateUpdate raises it to the frame's
// seconds, so the slowdown does not depend on the frame rate: after half a second about 0.28 is
// left.
constexpr float SpeedLeftAfterASecond = 0.08F;
constexpr float SlowestFling = 30;
// How quickly, per second, the fling speed follows the hand.
constexpr float SpeedTracking = 20;

// Content follows the hand, so the offset goes against it; the offset's y points down.
Vec2 OffsetChange(Vec2 movement) {
    // A hand that moves by (10, 5), right and up, changes the offset by (-10, 5).
    return {-movement.x, movement.y};
}

} // namespace

ScrollView::ScrollView() {
    for (const char* name : {"width", "height", "contentWidth", "contentHeight"}) {
        // Only sets a flag, so several size changes before LateUpdate cost one clamp.
        Watch(name, {this, &ScrollView::MarkResized});
    }
}

void ScrollView::SetOffset(Vec2 offset) {
    StopMovement();
    MoveTo(offset);
}

Vec2 ScrollView::ContentSize() const {
    Object().RebuildLayout();
    return {Setting("contentWidth", 0.0F), Setting("contentHeight", 0.0F)};
}

Vec2 ScrollView::MaxOffset() const {
    const Vec2 hidden = ContentSize() - Object().Size();
    // Content 500 high in a view of 300 gives 200; an axis that is switched off, or whose content
    // fits, gives 0.
    return {Setting("horizontal", false) ? std::max(hidden.x, 0.0F) : 0,
            Setting("vertical", true) ? std::max(hidden.y, 0.0F) : 0};
}

float ScrollView::VerticalNormalizedPosition() const {
    const float range = MaxOffset().y;
    // An offset of 50 in a range of 200 gives 0.75. Without a range the view counts as at the top,
    // which also avoids dividing by zero.
    return range > 0 ? 1 - _offset.y / range : 1;
}

void ScrollView::SetVerticalNormalizedPosition(float position) {
    SetOffset({_offset.x, (1 - position) * MaxOffset().y});
}

float ScrollView::HorizontalNormalizedPosition() const {
    const float range = MaxOffset().x;
    return range > 0 ? _offset.x / range : 0;
}

void ScrollView::SetHorizontalNormalizedPosition(float position) {
    SetOffset({position * MaxOffset().x, _offset.y});
}

void ScrollView::OnBeginDrag(const PointerEvent&) {
    _dragging = true;
    _offsetLastFrame = _offset;
    StopMovement();
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    _dragging = false;
}

void ScrollView::OnDisable() {
    _dragging = false;
    StopMovement();
}

void ScrollView::LateUpdate() {
    const float seconds = App().Time().RealDelta;
    if (std::exchange(_resized, false)) {
        MoveTo(_offset);
    }
    if (_dragging && seconds > 0) {
        // The exchange stores this frame's offset for the next one. A hand held still measures as
        // 0 and pulls the velocity down, so a pause before letting go weakens the fling.
        const Vec2 speed = (_offset - std::exchange(_offsetLastFrame, _offset)) / seconds;
        _velocity = Lerp(_velocity, speed, std::min(seconds * SpeedTracking, 1.0F));
    } else if (_velocity != Vec2{}) {
        const Vec2 before = _offset;
        MoveTo(_offset + _velocity * seconds);
        _velocity = _velocity * std::pow(SpeedLeftAfterASecond, seconds);
        // An unchanged offset means that the fling has reached an end.
        if (_offset == before || _velocity.Length() < SlowestFling) {
            StopMovement();
        }
    }
}

bool ScrollView::WantsDrag(Vec2 movement) const {
    return std::abs(movement.x) > std::abs(movement.y) ? MaxOffset().x > 0 : MaxOffset().y > 0;
}

void ScrollView::OnDrag(const PointerEvent& event) {
    // Subtracting two converted points cancels the object's position and leaves the movement in
    // its own units.
    const Vec2 movement = Object().ToLocal(event.Position) - Object().ToLocal(event.Position - event.Delta);
    MoveTo(_offset + OffsetChange(movement));
}

bool ScrollView::OnWheel(Vec2 movement) {
    const Vec2 range = MaxOffset();
    if (range.y == 0 && movement.x == 0) {
        movement = {-movement.y, 0}; // A plain wheel also moves a sideways strip.
    }
    SetOffset(_offset + OffsetChange(movement));
    return range != Vec2{};
}

void ScrollView::MoveTo(Vec2 offset) {
    const Vec2 range = MaxOffset();
    // Written so that NaN fails the comparison and becomes 0.
    offset = {offset.x > 0 ? std::min(offset.x, range.x) : 0, offset.y > 0 ? std::min(offset.y, range.y) : 0};
    if (std::exchange(_offset, offset) != offset) {
        Present("offset", offset);
        OnScrolled();
    }
}

} // namespace Qingya
