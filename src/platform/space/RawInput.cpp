/*
 * Turns Qt's input events into state that components can poll during a frame. A DeviceListener,
 * installed as a filter on the Qt application, writes each event into the RawInput that owns it.
 * Movement, wheel turns and button edges add up until EndFrame clears them in the Destruction
 * phase, while held keys and buttons last until their release arrives.
 */
#include "platform/space/RawInput.h"

#include "platform/canvas/Screen.h"
#include "platform/core/Application.h"

#include <QCoreApplication>
#include <QMouseEvent>

namespace Qingya {
namespace {

constexpr std::pair<int, Key> KnownKeys[] = {
    {Qt::Key_W, Key::W},         {Qt::Key_A, Key::A},        {Qt::Key_S, Key::S},
    {Qt::Key_D, Key::D},         {Qt::Key_Q, Key::Q},        {Qt::Key_E, Key::E},
    {Qt::Key_Up, Key::Up},       {Qt::Key_Left, Key::Left},  {Qt::Key_Down, Key::Down},
    {Qt::Key_Right, Key::Right}, {Qt::Key_Shift, Key::Shift}};

// Qt counts y downwards from the top, and here it goes up from the bottom: at a screen height of
// 1080, a point at y 100 becomes 980.
Vec2 PixelOf(QPointF point) {
    return {static_cast<float>(point.x()), Screen::Size().y - static_cast<float>(point.y())};
}

class DeviceListener final : public QObject {
public:
    explicit DeviceListener(RawInput& input) : _input(input) {
        QCoreApplication::instance()->installEventFilter(this);
    }

private:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        // An application-wide filter sees an event again for the widgets it is passed to. Taking
        // it at the window alone keeps movement and wheel turns from counting twice.
        if (!receiver->isWindowType()) {
            return false;
        }
        if (const auto* mouse = dynamic_cast<QMouseEvent*>(event)) {
            Take(*mouse);
        } else if (const auto* touch = dynamic_cast<QTouchEvent*>(event)) {
            Take(*touch);
        } else if (const auto* wheel = dynamic_cast<QWheelEvent*>(event)) {
            _input.WheelNotches +=
                static_cast<float>(wheel->angleDelta().y()) / int{QWheelEvent::DefaultDeltasPerStep};
        } else if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
            Take(static_cast<const QKeyEvent&>(*event));
        }
        // The event goes on to its receiver, so taps still work.
        return false;
    }

    void Take(const QMouseEvent& event) {
        _input.MouseDelta += PixelOf(event.position()) - _input.MousePosition;
        _input.MousePosition = PixelOf(event.position());
        // Shifting LeftButton by 0, 1 and 2 gives left, right and middle, the order of Buttons.
        // The edges stay set once seen: a press and release within one frame leave Held false but
        // both WentDown and WentUp true.
        for (std::size_t index = 0; index < _input.Buttons.size(); ++index) {
            RawInput::MouseButton& button = _input.Buttons[index];
            const bool held = event.buttons().testFlag(static_cast<Qt::MouseButton>(Qt::LeftButton << index));
            button = {held, button.WentDown || (held && !button.Held),
                      button.WentUp || (!held && button.Held)};
        }
    }

    void Take(const QTouchEvent& event) {
        _input.Touches.clear();
        for (const QEventPoint& point : event.points()) {
            const TouchPhase phase = point.state() == QEventPoint::Pressed    ? TouchPhase::Began
                                     : point.state() == QEventPoint::Released ? TouchPhase::Ended
                                     : point.state() == QEventPoint::Updated  ? TouchPhase::Moved
                                                                              : TouchPhase::Stationary;
            _input.Touches.push_back({PixelOf(point.position()),
                                      PixelOf(point.position()) - PixelOf(point.lastPosition()), phase});
        }
    }

    void Take(const QKeyEvent& event) {
        for (const auto& [code, key] : KnownKeys) {
            if (code == event.key() && event.type() == QEvent::KeyPress) {
                _input.HeldKeys.insert(key);
            } else if (code == event.key()) {
                _input.HeldKeys.erase(key);
            }
        }
    }

    RawInput& _input;
};

} // namespace

RawInput::RawInput() {
    // Without a Qt application there is nothing to install the filter on, and the devices simply
    // stay at rest.
    if (QCoreApplication::instance()) {
        _listener = std::make_shared<DeviceListener>(*this);
    }
    App().OnFrame(FramePhase::Destruction).Add({this, &RawInput::EndFrame});
}

float RawInput::Axis(std::string_view name) const {
    constexpr float Sensitivity = 0.1F;
    const auto either = [this](Key letter, Key arrow) {
        return IsHeld(letter) || IsHeld(arrow) ? 1.0F : 0.0F;
    };
    // Opposite keys cancel out, and a letter together with its arrow still counts once. A mouse
    // movement of 10 pixels gives 1.
    const std::pair<std::string_view, float> axes[] = {
        {"Horizontal", either(Key::D, Key::Right) - either(Key::A, Key::Left)},
        {"Vertical", either(Key::W, Key::Up) - either(Key::S, Key::Down)},
        {"Mouse X", MouseDelta.x * Sensitivity},
        {"Mouse Y", MouseDelta.y * Sensitivity},
        {"Mouse ScrollWheel", WheelNotches * Sensitivity}};
    for (const auto& [axis, value] : axes) {
        if (axis == name) {
            return value;
        }
    }
    return 0;
}

void RawInput::EndFrame() {
    for (MouseButton& button : Buttons) {
        button = {.Held = button.Held};
    }
    MouseDelta = {};
    WheelNotches = 0;
    // An ended touch stays visible until here. The others rest with no movement until the next
    // touch event replaces the list.
    std::erase_if(Touches, [](const Touch& touch) { return touch.Phase == TouchPhase::Ended; });
    for (Touch& touch : Touches) {
        touch = {.Position = touch.Position, .Phase = TouchPhase::Stationary};
    }
}

} // namespace Qingya
