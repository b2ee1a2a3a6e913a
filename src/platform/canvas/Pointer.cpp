/*
 * Follows one pointer from press to release and tells the scene's components about it as taps or
 * drags. Press remembers the object hit and the nearest one with pointer handlers; Move may hand
 * the gesture to a drag handler above the hit object; Release and Cancel both end it. Handlers run
 * under Log::Guarded, except for the OnPressWithin and WantsDrag questions.
 */
#include "platform/canvas/Pointer.h"

#include "platform/canvas/quick/Stage.h"
#include "platform/core/Log.h"

namespace Qingya {
namespace {

// In canvas units: a shorter slip of the hand is still a tap.
constexpr float DragThreshold = 20;

template <class Handler>
Handler* Listening(const Handle<Component>& component) {
    return component && component->IsActiveAndEnabled() ? dynamic_cast<Handler*>(component.Get()) : nullptr;
}

// Goes from the object up through its parents and returns the first active component that accepts.
// A callback that refuses every time therefore visits all of them, which Press uses to reach each
// drag handler.
template <class Handler, class Accepts>
Handle<Component> NearestHandler(Handle<SceneObject> object, Accepts accepts) {
    for (; object; object = object->Parent()) {
        for (const auto& component : object->Components()) {
            if (Handler* handler = Listening<Handler>(component); handler && accepts(*handler)) {
                return component;
            }
        }
    }
    return {};
}

} // namespace

Handle<SceneObject> Raycast(Vec2 worldPoint) {
    return Stage::Current() ? Stage::Current()->ObjectAt(worldPoint) : nullptr;
}

Handle<SceneObject> Pointer::TargetAt(Vec2 worldPoint) {
    const auto handler = NearestHandler<IPointerHandler>(Raycast(worldPoint), [](auto&) { return true; });
    return handler ? &handler->Object() : nullptr;
}

void Pointer::Press(Vec2 position) {
    // Ends a gesture still under way before its state is overwritten, so that its handlers get
    // their closing calls.
    Cancel();
    _event = {position, position, {}};
    _down = true;
    _slidOff = false;
    _hit = Raycast(position);
    _pressed = TargetAt(position);
    NearestHandler<IDragHandler>(_hit, [](IDragHandler& handler) {
        handler.OnPressWithin();
        return false;
    });
    Notify(_pressed, &IPointerHandler::OnPointerDown);
}

void Pointer::Move(Vec2 position) {
    _event.Delta = position - _event.Position;
    _event.Position = position;
    if (!_down) {
        return;
    }
    // The distance is from the press, not from the last move: a slip of (12, 16) is exactly 20 and
    // still a tap. While no handler wants the drag, each further move beyond the threshold asks
    // again.
    if (!_dragged && (position - _event.PressPosition).Length() > DragThreshold) {
        BeginDrag();
    }
    if (auto* handler = Listening<IDragHandler>(_dragged)) {
        Log::Guarded([&] { handler->OnDrag(_event); });
    } else if (_pressed && !_slidOff && TargetAt(position) != _pressed) {
        _slidOff = true;
        Notify(_pressed, &IPointerHandler::OnPointerExit);
    }
}

void Pointer::Release(Vec2 position) {
    _event.Position = position;
    // Decided before Cancel, which clears both handles. The click thus arrives after OnPointerUp,
    // with the pointer no longer down.
    const auto clicked = !_dragged && TargetAt(position) == _pressed ? _pressed : nullptr;
    Cancel();
    Notify(clicked, &IPointerHandler::OnPointerClick);
}

void Pointer::Cancel() {
    _down = false;
    // Each handle is emptied before its handler is called, so a handler that cancels again does
    // not cause a second call.
    Notify(std::exchange(_pressed, {}), &IPointerHandler::OnPointerUp);
    if (auto* handler = Listening<IDragHandler>(std::exchange(_dragged, {}))) {
        Log::Guarded([&] { handler->OnEndDrag(_event); });
    }
}

void Pointer::Wheel(Vec2 position, Vec2 movement) {
    Log::Guarded([&] {
        NearestHandler<IDragHandler>(Raycast(position),
                                     [&](IDragHandler& handler) { return handler.OnWheel(movement); });
    });
}

void Pointer::BeginDrag() {
    const Vec2 movement = _event.Position - _event.PressPosition;
    _dragged = NearestHandler<IDragHandler>(_hit, [&](auto& handler) { return handler.WantsDrag(movement); });
    if (!_dragged) {
        return;
    }
    // A drag on another object takes the press away, so no click can follow. If the pressed object
    // itself is dragged, it keeps the press and hears OnPointerUp at the end.
    if (_pressed != Handle(&_dragged->Object())) {
        Notify(std::exchange(_pressed, {}), &IPointerHandler::OnPointerUp);
    }
    if (auto* handler = Listening<IDragHandler>(_dragged)) {
        Log::Guarded([&] { handler->OnBeginDrag(_event); });
    }
}

void Pointer::Notify(Handle<SceneObject> target,
                     void (IPointerHandler::*handler)(const PointerEvent&)) const {
    if (!target) {
        return;
    }
    for (const auto& component : target->Components()) {
        if (auto* listener = Listening<IPointerHandler>(component)) {
            Log::Guarded([&] { (listener->*handler)(_event); });
        }
    }
}

} // namespace Qingya
