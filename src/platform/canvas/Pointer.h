#pragma once

#include "platform/scene/Component.h"

namespace Qingya {

// In world coordinates.
struct PointerEvent {
    Vec2 Position;
    Vec2 PressPosition;
    Vec2 Delta; // since the previous event
};

// For a component that reacts to taps. A press goes to the nearest object, from the one that was hit upwards,
// that has such components, and to all of them.
class IPointerHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}    // wherever it is released, or when a drag takes over
    virtual void OnPointerClick(const PointerEvent&) {} // released over the same object
    virtual void OnPointerExit(const PointerEvent&) {}  // slid off while pressed

protected:
    ~IPointerHandler() = default;
};

// For a component that can be dragged or wheeled. The nearest one that wants the movement gets it.
class IDragHandler {
public:
    virtual void OnPressWithin() {} // told to all of them, before anybody knows whether it is a drag
    virtual bool WantsDrag(Vec2 movement) const = 0;
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
    virtual bool OnWheel(Vec2 /*movement*/) { return false; }

protected:
    ~IDragHandler() = default;
};

// The frontmost raycast target at a point, or the object that it decorates.
Handle<SceneObject> Raycast(Vec2 worldPoint);

// Turns the pointer's presses and moves into the calls above. Reach it with Global<Pointer>().
class Pointer {
public:
    // The object whose handlers a press at the point would reach.
    static Handle<SceneObject> TargetAt(Vec2 worldPoint);

    Vec2 Position() const { return _event.Position; }
    bool IsDown() const { return _down; }

    // For the window.
    void Press(Vec2 position);
    void Move(Vec2 position);
    void Release(Vec2 position);
    void Cancel();
    static void Wheel(Vec2 position, Vec2 movement);

private:
    void BeginDrag();
    void Notify(Handle<SceneObject> target, void (IPointerHandler::*handler)(const PointerEvent&)) const;

    PointerEvent _event;
    bool _down = false;
    bool _slidOff = false;
    Handle<SceneObject> _hit;
    Handle<SceneObject> _pressed;
    Handle<Component> _dragged;
};

} // namespace Qingya
