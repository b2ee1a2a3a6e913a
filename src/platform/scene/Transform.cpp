/*
 * Works out where an object lies and how big it is from its anchors, pivot and size delta, and
 * pushes the result to its Visual. Placement, width and height each have a flag telling whether
 * the template still decides; while it does, the value is read from the visual's frame.
 * _templatePlaces implies that there is a visual, which is then used without a test. Setters store
 * their numbers and hand them on through Reapply(), while the position and size getters settle the
 * layout first so that frames are current.
 */
#include "platform/scene/Transform.h"

#include "platform/scene/Visual.h"

#include <cmath>
#include <numbers>

namespace Qingya {
namespace {

constexpr float RadiansPerDegree = std::numbers::pi_v<float> / 180;

// Turns from the x axis towards the y axis: (1, 0) by 90 degrees gives (0, 1), up to rounding.
Vec2 Turned(Vec2 point, float degrees) {
    const float cosine = std::cos(degrees * RadiansPerDegree);
    const float sine = std::sin(degrees * RadiansPerDegree);
    return {point.x * cosine - point.y * sine, point.x * sine + point.y * cosine};
}

} // namespace

Transform::Transform() = default;
Transform::~Transform() = default;

Vec2 Transform::LocalPosition() const {
    // Read on its own line because it settles the layout, which must happen before the two area
    // terms are evaluated; the operands of a sum have no fixed order.
    const Vec2 anchored = AnchoredPosition();
    return AreaOrigin() + AnchorPoint() + anchored;
}

void Transform::SetLocalPosition(Vec2 position) {
    // Zero for an item in a layout means the place the layout gives it, so only the extra offset
    // is dropped.
    if (_templatePlaces && position == Vec2{} && _visual->PlacedBy() == Visual::Placement::InLayout) {
        ForgetOffset();
        return;
    }
    Settle();
    SetAnchoredPosition(position - AreaOrigin() - AnchorPoint());
}

void Transform::SetWorldPosition(Vec2 position) {
    SetLocalPosition(Space() ? Space()->ToLocal(position) : position);
}

Vec2 Transform::AnchoredPosition() const {
    Settle();
    if (!_templatePlaces) {
        return _anchoredPosition;
    }
    // The frame gives a corner, so the pivot point is computed from it. With a frame at (20, 10)
    // sized 100 by 40, a centred pivot, no offset and an anchor point of (50, 50), the pivot lies
    // at (70, 30) and the result is (20, -20).
    const Rect frame = _visual->Frame();
    return frame.Min() + _pivot * frame.Size() + _offset - AnchorPoint();
}

void Transform::SetAnchoredPosition(Vec2 position) {
    // A freely placed item is taken over for good. Otherwise the template keeps placing it and
    // only the offset moves: reading 30 with an offset of 5, a request for 50 makes the offset 25.
    if (_templatePlaces && _visual->PlacedBy() == Visual::Placement::Free) {
        TakeOver();
    }
    if (_templatePlaces) {
        _offset += position - AnchoredPosition();
    } else {
        _anchoredPosition = position;
    }
    Reapply();
}

void Transform::SetScale(Vec2 scale) {
    _scale = scale;
    Reapply();
}

void Transform::SetRotation(float degrees) {
    _rotation = degrees;
    Reapply();
}

void Transform::SetFlip(float degrees) {
    _flip = degrees;
    Reapply();
}

Vec2 Transform::Size() const {
    Settle();
    return CurrentSize();
}

void Transform::SetSize(Vec2 size) {
    SetWidth(size.x);
    SetHeight(size.y);
}

void Transform::SetWidth(float width) {
    // The delta is what the anchors do not already span: in an area 200 wide with anchors at 0 and
    // 1, a width of 150 stores -50.
    _sizeDelta.x = width - AnchorSpan().x;
    _templateSetsWidth = false;
    Reapply();
}

void Transform::SetHeight(float height) {
    _sizeDelta.y = height - AnchorSpan().y;
    _templateSetsHeight = false;
    Reapply();
}

Rect Transform::LocalRect() const {
    const Vec2 size = Size();
    return {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
}

void Transform::SetAnchors(Vec2 min, Vec2 max) {
    TakeOver();
    // Saved while the old anchors still hold, since SizeDelta() measures against their span. An 80
    // wide item with joined anchors keeps a delta of 80, so stretching it across a 200 wide area
    // makes it 280 wide.
    _sizeDelta = SizeDelta();
    _anchorMin = min;
    _anchorMax = max;
    // An axis whose anchors are apart takes its size from them, so the template can go on sizing
    // only an axis where they coincide.
    _templateSetsWidth = _templateSetsWidth && min.x == max.x;
    _templateSetsHeight = _templateSetsHeight && min.y == max.y;
    Reapply();
}

void Transform::SetPivot(Vec2 pivot) {
    TakeOver();
    _pivot = pivot;
    Reapply();
}

Vec2 Transform::SizeDelta() const {
    const Vec2 size = Size();
    const Vec2 span = AnchorSpan();
    return {_templateSetsWidth ? size.x - span.x : _sizeDelta.x,
            _templateSetsHeight ? size.y - span.y : _sizeDelta.y};
}

void Transform::SetSizeDelta(Vec2 delta) {
    _sizeDelta = delta;
    _templateSetsWidth = _templateSetsHeight = false;
    Reapply();
}

Vec2 Transform::OffsetMin() const {
    // These are distances from the rectangle's corners to the matching anchor corners; the spanned
    // part cancels out.
    return AnchoredPosition() - SizeDelta() * _pivot;
}

Vec2 Transform::OffsetMax() const {
    return OffsetMin() + SizeDelta();
}

void Transform::SetOffsets(Vec2 min, Vec2 max) {
    TakeOver();
    // The inverse of OffsetMin() and OffsetMax(). Offsets of (10, 10) and (-10, -10) with a
    // centred pivot give position (0, 0) and delta (-20, -20), an inset of 10 on every side.
    _anchoredPosition = min + (max - min) * _pivot;
    SetSizeDelta(max - min);
}

Vec2 Transform::ToWorld(Vec2 local) const {
    const Vec2 inParent = LocalPosition() + Turned(local * FlatScale(), _rotation);
    return Space() ? Space()->ToWorld(inParent) : inParent;
}

Vec2 Transform::ToLocal(Vec2 world) const {
    // Undoes ToWorld() in reverse order: parent, position, rotation, then scale. An axis scaled to
    // zero cannot be undone and yields 0 instead of a division by zero.
    const Vec2 inParent = Space() ? Space()->ToLocal(world) : world;
    const Vec2 scaled = Turned(inParent - LocalPosition(), -_rotation);
    const Vec2 scale = FlatScale();
    return {scale.x != 0 ? scaled.x / scale.x : 0, scale.y != 0 ? scaled.y / scale.y : 0};
}

void Transform::Reapply() {
    // Sizing the item makes it report a change of size, which leads back here.
    if (!_visual || _applying) {
        return;
    }
    _applying = true;
    // Sizes go before the corner, because the corner depends on CurrentSize(), which reads the
    // frame on an axis the template still sizes.
    if (!_templateSetsWidth) {
        _visual->Set("width", double{CurrentSize().x});
    }
    if (!_templateSetsHeight) {
        _visual->Set("height", double{CurrentSize().y});
    }
    if (!_templatePlaces) {
        _visual->SetCorner(AnchorPoint() + _anchoredPosition - _pivot * CurrentSize());
    }
    _visual->SetPose(_offset, _pivot, FlatScale(), _rotation);
    _applying = false;
}

void Transform::ForgetOffset() {
    if (_offset != Vec2{}) {
        _offset = {};
        Reapply();
    }
}

void Transform::AdoptBlank(std::unique_ptr<Visual> visual) {
    _visual = std::move(visual);
    Reapply();
}

void Transform::AdoptTemplateItem(std::unique_ptr<Visual> visual, Vec2 pivot) {
    _visual = std::move(visual);
    _pivot = pivot;
    // Nothing is pushed to the visual here, so the item stays as its template declares it.
    _templatePlaces = _templateSetsWidth = _templateSetsHeight = true;
}

void Transform::DropVisual() {
    // The flags must not outlast the visual, since the placement code dereferences it whenever
    // _templatePlaces is set.
    _templatePlaces = _templateSetsWidth = _templateSetsHeight = false;
    _visual.reset();
}

void Transform::SetSpace(const Transform* parent) {
    _space = parent;
}

void Transform::CopyPlacement(const Transform& other) {
    _anchorMin = other._anchorMin;
    _anchorMax = other._anchorMax;
    _pivot = other._pivot;
    _scale = other._scale;
    _rotation = other._rotation;
    _flip = other._flip;
    // Read through the getters, because for a template item the real values lie in its frame and
    // offset, not in the fields. SetSizeDelta() then pushes everything copied above.
    _anchoredPosition = other.AnchoredPosition();
    SetSizeDelta(other.SizeDelta());
}

// Whatever is drawn under a parent that is not lies directly on the canvas.
const Transform* Transform::Space() const {
    return _space && (!_visual || _space->_visual) ? _space : nullptr;
}

void Transform::Settle() const {
    if (_visual) {
        _visual->SettleLayout();
    }
}

Rect Transform::Area() const {
    if (_visual) {
        return _visual->Area();
    }
    const Vec2 size = _space ? _space->CurrentSize() : Vec2{};
    return {0, 0, size.x, size.y};
}

Vec2 Transform::CurrentSize() const {
    // Does not settle the layout, unlike Size(), so Reapply() can use it without forcing one. Each
    // axis chooses separately between the frame and the anchors.
    const Vec2 own = AnchorSpan() + _sizeDelta;
    const Vec2 given = _visual ? _visual->Frame().Size() : own;
    return {_templateSetsWidth ? given.x : own.x, _templateSetsHeight ? given.y : own.y};
}

Vec2 Transform::AnchorPoint() const {
    // With anchors apart, the pivot picks the point between them: anchors (0, 0) and (1, 1) in a
    // 200 by 100 area with a centred pivot give (100, 50).
    return Area().Size() * (_anchorMin + (_anchorMax - _anchorMin) * _pivot);
}

Vec2 Transform::AnchorSpan() const {
    return _anchorMin == _anchorMax ? Vec2{} : Area().Size() * (_anchorMax - _anchorMin);
}

// The bottom left corner of the area, measured from the parent's pivot.
Vec2 Transform::AreaOrigin() const {
    const Vec2 parentPivot = Space() ? Space()->_pivot * Space()->CurrentSize() : Vec2{};
    return Area().Min() - parentPivot;
}

Vec2 Transform::FlatScale() const {
    // A flip is drawn flat as a narrower width: 60 degrees halves it and 180 mirrors it.
    return {_scale.x * std::cos(_flip * RadiansPerDegree), _scale.y};
}

void Transform::TakeOver() {
    if (!_templatePlaces) {
        return;
    }
    // The position must be read before the offset and the flag are cleared, as it includes the one
    // and depends on the other. The size flags are untouched, and callers reapply afterwards.
    _anchoredPosition = AnchoredPosition();
    _offset = {};
    _visual->ReleaseAnchors();
    _templatePlaces = false;
}

} // namespace Qingya
