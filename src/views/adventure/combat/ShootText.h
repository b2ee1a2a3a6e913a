#pragma once

#include "platform/core/Geometry.h"
#include "platform/scene/Component.h"

#include <optional>
#include <vector>

namespace Qingya::View {

// A number that bursts out by its anchor, floats up a little and fades. Then it waits, hidden, to be shot
// again: building a number afresh takes a good part of a frame, and a battle shoots them by the dozen.
//
// Where many casters strike one fighter, their numbers would pile up on its anchors. So a number takes the
// free place nearest its anchor, on or beside its fighter and clear of every number still in flight over the
// battle. All numbers rise alike, so a place that is clear when a number is shot stays clear until it fades.
// Only when the fighter is crowded all round does the oldest number in the way give way.
class ShootText final : public Component {
public:
    // Shoots the number from its anchor, once it has its text, whether it is new or has faded. Room is where
    // it may go, in canvas units: its fighter's slot and the ground beside it.
    void Shoot(const Rect& room);

    bool HasFaded() const { return !Object().ActiveSelf(); }

private:
    static constexpr float BurstSeconds = 0.18F;
    static constexpr float LifeSeconds = 1;
    static constexpr float FadeSeconds = 0.3F;
    static constexpr float Rise = 30;

    // What the number covers, in canvas units.
    struct Box {
        Vec2 Min;
        Vec2 Max;
        bool Meets(const Box& other, Vec2 gap) const;
    };

    // At its burst, from this place.
    Box BurstsOver(Vec2 place) const;
    // Now, at whatever size it has shrunk to.
    Box Covers() const;

    std::optional<Vec2> FreePlace(Vec2 anchor, const Rect& room, const std::vector<ShootText*>& others) const;
    std::vector<ShootText*> OthersInFlight() const;

    // The template fades the colours of what it draws rather than itself: the software renderer draws text
    // within a fading item many times slower than text in a fading colour.
    void Show(float strength) const { Present("strength", double{strength}); }
    void Fade() const { SetActive(false); }

    bool _shot = false;
    double _shotAt = 0;
    Vec2 _size{}; // of what it draws, at a scale of 1
    float _burst = 1;
};

QINGYA_COMPONENT(ShootText);

} // namespace Qingya::View
