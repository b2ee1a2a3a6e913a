#pragma once

#include "platform/canvas/Pointer.h"
#include "platform/core/Delegate.h"

namespace Qingya {

// Shows part of something larger, moved by dragging, flinging and the wheel, and never past its ends. Disable
// it to switch scrolling off.
class ScrollView : public Component, public IDragHandler {
public:
    static constexpr bool IsWidget = true;
    ScrollView();

    // How far the view has moved right and down from the content's top left corner. Setting it stops a fling.
    Vec2 Offset() const { return _offset; }
    void SetOffset(Vec2 offset);
    Vec2 ContentSize() const;
    Vec2 MaxOffset() const;

    // 1 at the top and 0 at the bottom; 0 at the left and 1 at the right.
    float VerticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float position);
    float HorizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float position);

    void StopMovement() { _velocity = {}; }

    CallbackList<> OnScrolled;

protected:
    void OnBeginDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void OnPressWithin() override { StopMovement(); }
    bool WantsDrag(Vec2 movement) const override;
    void OnDrag(const PointerEvent& event) override;
    bool OnWheel(Vec2 movement) override;
    void MoveTo(Vec2 offset);
    void MarkResized() { _resized = true; }

    Vec2 _offset;
    Vec2 _offsetLastFrame;
    Vec2 _velocity;
    bool _dragging = false;
    bool _resized = false;
};

QINGYA_COMPONENT(ScrollView);

} // namespace Qingya
