#pragma once

#include "platform/canvas/Screen.h"
#include "platform/scene/Component.h"

#include <optional>

namespace Qingya::Velk {

// On: the edge follows the safe area. Off: it reaches the edge of the screen.
enum class EdgeEvaluationMode { On, Off };

template <class T>
struct PerEdgeValues {
    T left{};
    T bottom{};
    T top{};
    T right{};
};
using PerEdgeEvaluationModes = PerEdgeValues<EdgeEvaluationMode>;

// Keeps its object's anchors on the safe area, as that, the screen's size or its orientation changes.
class SafeAreaAdapter final : public Component {
public:
    // The safe area that every adapter follows, in pixels. It is the screen's own again whenever that
    // changes.
    static Rect SafeArea();
    static void SetSafeArea(Rect area);

    void Refresh();
    void ApplySafeArea(Rect rect);

    PerEdgeEvaluationModes paddings;
    // Lets the orientation choose the modes: the edge in the player's hand is Off.
    bool autoPadding = false;

private:
    void Awake() override { SetSafeArea(Screen::SafeArea()); }
    void Update() override { Refresh(); }

    Rect _lastSafeArea;
    Vec2 _lastScreenSize;
    std::optional<Screen::Orientation> _lastOrientation;
};

} // namespace Qingya::Velk
