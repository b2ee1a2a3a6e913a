/*
 * Finds controls in the scene tree and turns a wish to tap, type or scroll into input on the
 * session's window. A control must be usable and the window must find a point to aim at before a
 * tap is sent. Otherwise the call returns false, after a turn of the wheel if scrolling may help,
 * and the caller repeats it on a later move.
 */
#include "playthrough/Finger.h"

#include "platform/core/Numbers.h"
#include "platform/widgets/Widgets.h"

namespace Qingya::Playthrough {
namespace {

// In canvas units; the wheel turns a list by about this much a notch.
constexpr float NotchLength = 180;

} // namespace

// Searches depth first, a parent before its children, so the first match in child order wins. An
// inactive object hides its whole branch.
Handle<SceneObject> Named(const Handle<SceneObject>& root, std::string_view name) {
    if (!root || !root->ActiveInHierarchy()) {
        return {};
    }
    if (root->Name() == name) {
        return root;
    }
    for (int index = 0; index < root->ChildCount(); ++index) {
        if (auto found = Named(root->Child(index), name)) {
            return found;
        }
    }
    return {};
}

Handle<SceneObject> Captioned(const Handle<SceneObject>& root, const std::string& words) {
    if (!root) {
        return {};
    }
    for (const auto& text : root->GetComponentsInChildren<Text>()) {
        // The bracket is the full-width one: "A" matches "A" and "A（2）", but not "AB".
        if (text->GetText() != words && !text->GetText().starts_with(words + "（")) {
            continue;
        }
        // Each level is searched downwards too, so a button beside the text counts as well as one
        // around it. The climb stops below the root.
        for (Handle<SceneObject> around = &text->Object(); around != root; around = around->Parent()) {
            if (const auto button = around->GetComponentInChildren<Button>()) {
                return &button->Object();
            }
        }
    }
    return {};
}

bool Finger::Tap(const Handle<SceneObject>& control) {
    if (const auto widget = control ? control->GetComponent<Control>() : nullptr;
        !widget || !widget->IsUsable()) {
        return false;
    }
    const std::optional<Vec2> point = _session.Window().Aim(*control);
    if (!point) {
        ScrollTowards(*control);
        return false;
    }
    _session.TapAt(*point);
    _session.Step();
    _session.Step();
    return true;
}

bool Finger::TapAny(std::initializer_list<std::string_view> names) {
    const auto screen = _session.TopScreen();
    return screen &&
           std::ranges::any_of(names, [&](auto name) { return Tap(Named(screen->ViewObject(), name)); });
}

bool Finger::TapItem(RecyclingList& list, int index) {
    if (const auto cell = list.CellAt(index)) {
        return Tap(cell);
    }
    // With cells 5 to 9 present, item 3 turns the wheel by -1 and item 12 by 1.
    int firstShown = 0;
    while (firstShown < list.Count() && !list.CellAt(firstShown)) {
        ++firstShown;
    }
    _session.Window().WheelAt(list.Object().WorldPosition(), index < firstShown ? -1 : 1);
    return false;
}

bool Finger::Type(std::string_view field, std::string_view text) {
    const auto screen = _session.TopScreen();
    const auto input = screen ? Named(screen->ViewObject(), field) : nullptr;
    if (!input || !screen->IsOpen() || !_session.Window().Aim(*input)) {
        return false;
    }
    _session.Window().ReplaceText(field, text);
    return true;
}

void Finger::ScrollTowards(SceneObject& control) {
    if (const auto scroll = control.GetComponentInParent<ScrollView>()) {
        const Vec2 middle = scroll->Object().WorldPosition();
        // A control 360 units above the middle is two notches away and gives a turn of -2. Less
        // than half a notch rounds to no turn.
        const Vec2 notches = (control.WorldPosition() - middle) / NotchLength;
        _session.Window().WheelAt(middle, -RoundToInt(notches.y), RoundToInt(notches.x));
    }
}

} // namespace Qingya::Playthrough
