/*
 * Throws dice for one kind of input a move, then lets none to four frames pass. Restart, drag and
 * typing are tried in that order, and a move that is none of them taps once or twice. Taps are
 * counted in the report, which is what PlayRandomly measures its turns by, while drags and
 * restarts add nothing to that count.
 */
#include "playthrough/RandomHand.h"

#include "platform/canvas/Screen.h"

namespace Qingya::Playthrough {
namespace {

constexpr float ChanceToRestart = 0.001F;
constexpr float ChanceToDrag = 0.01F;
constexpr float ChanceToType = 0.03F;
constexpr float ChanceToMiss = 0.15F;
constexpr float ChanceToTapAgain = 0.25F;
constexpr float ChanceToTapAnother = 0.15F;
constexpr float WindowEdge = 4; // a place nearer than this may round to a pixel outside
constexpr int TriesToFindAControl = 6;

// Repeated entries are weights: half of the frames last a sixtieth of a second, and one move in
// eight is followed by no frame, so the next input lands in the same one.
constexpr std::array FrameLengths{1.0F / 60, 1.0F / 60, 1.0F / 60, 0.1F, 0.1F, 0.3F};
constexpr std::array FramesBetweenMoves{0, 1, 1, 1, 2, 2, 2, 4};
constexpr std::array Scribbles{"QINGYA",         "suishi",  "青崖", " ",
                               "<color=#f00>山", "{0}%s\\", "🐉",   "一二三四五六七八九十"};

} // namespace

void RandomHand::Move() {
    if (_dice.Chance(ChanceToRestart)) {
        _session.Launch();
    } else if (_dice.Chance(ChanceToDrag)) {
        Drag();
    } else if (_dice.Chance(ChanceToType)) {
        Type();
    } else {
        // The second place is chosen first, as by a second finger that is already on its way.
        const Vec2 point = _dice.Chance(ChanceToMiss) ? AnyPlace() : AnyControl();
        // The second chance is thrown after the first has failed, so another control is tapped in
        // 0.75 * 0.15, about 11 percent of cases.
        const std::optional<Vec2> second = _dice.Chance(ChanceToTapAgain)     ? std::optional(point)
                                           : _dice.Chance(ChanceToTapAnother) ? std::optional(AnyControl())
                                                                              : std::nullopt;
        TapAt(point);
        if (second) {
            TapAt(*second);
        }
    }
    Pause();
}

Vec2 RandomHand::AnyPlace() {
    // On a canvas 100 wide a roll of 0.5 gives 4 + 0.5 * 92 = 50.
    const Vec2 span = Screen::CanvasSize() - Vec2{2 * WindowEdge, 2 * WindowEdge};
    return {WindowEdge + _dice.Roll() * span.x, WindowEdge + _dice.Roll() * span.y};
}

Vec2 RandomHand::AnyControl() {
    auto controls = _session.Window().Controls();
    for (int tries = 0; tries < TriesToFindAControl && !controls.empty(); ++tries) {
        const auto control = _dice.Pick(controls);
        if (const auto point = _session.Window().Aim(*control)) {
            return *point;
        }
        // What lies behind a covered control is most likely covered too.
        controls.erase(std::ranges::find(controls, control), controls.end());
    }
    return AnyPlace();
}

void RandomHand::TapAt(Vec2 point) {
    ++_session.Result().RandomTaps;
    _session.TapAt(point);
}

void RandomHand::Drag() {
    Testing::VirtualWindow& window = _session.Window();
    window.Press(AnyControl());
    window.MoveTo(AnyPlace());
    // The wheel turns while the press is still held, so scrolling and dragging overlap.
    window.WheelAt(AnyPlace(), _dice.Chance(0.5F) ? 2 : -2);
    window.Release();
}

void RandomHand::Type() {
    Testing::VirtualWindow& window = _session.Window();
    for (const char* name : {"Redeem/Input", "InputRoleName"}) {
        if (const auto field = window.Find(name); field && window.Aim(*field)) {
            // The tap comes first because the typed text names no field.
            TapAt(*window.Aim(*field));
            window.Type(_dice.Pick(Scribbles));
        }
    }
}

void RandomHand::Pause() {
    for (int frames = _dice.Pick(FramesBetweenMoves); frames > 0; --frames) {
        _session.Step(_dice.Pick(FrameLengths));
    }
}

} // namespace Qingya::Playthrough
