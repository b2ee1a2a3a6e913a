#include "views/adventure/combat/ShootText.h"

#include "platform/canvas/Screen.h"
#include "platform/core/Application.h"
#include "platform/tween/Tween.h"

#include <algorithm>
#include <limits>

namespace Qingya::View {

namespace {

// Between two numbers. Side by side they need about a digit's width, so that "3" beside "15" does not read
// "153"; one above the other, their lines' own leading parts them.
constexpr Vec2 Gap{40, 6};
// A place exactly a gap away stays clear of the rounding.
constexpr float Spare = 0.5F;
constexpr float EdgeMargin = 20;
// Places tried all over the room, besides those right against the numbers in the way.
constexpr float Step = 40;

} // namespace

bool ShootText::Box::Meets(const Box& other, Vec2 gap) const {
    return Min.x < other.Max.x + gap.x && other.Min.x < Max.x + gap.x && Min.y < other.Max.y + gap.y &&
           other.Min.y < Max.y + gap.y;
}

void ShootText::Shoot(const Rect& room) {
    const Handle<SceneObject> number = &Object();
    SetActive(true);
    Tweens::Kill(number);
    _shot = true;
    _shotAt = App().Time().Now;
    _size = number->Get("Figure")->Size();
    _burst = std::max(Setting("burst", 1.12F), 1.0F);

    const Vec2 anchor = number->Parent()->WorldPosition();
    std::vector<ShootText*> others = OthersInFlight();
    std::optional<Vec2> place = FreePlace(anchor, room, others);
    while (!place) {
        // Crowded all round: the oldest of the numbers in the room gives way.
        const Box inRoom{.Min = room.Min(), .Max = room.Max()};
        const auto oldest = std::ranges::min_element(others, {}, [&](const ShootText* other) {
            return other->Covers().Meets(inRoom, {}) ? other->_shotAt : std::numeric_limits<double>::max();
        });
        Tweens::Kill(&(*oldest)->Object());
        (*oldest)->Fade();
        others.erase(oldest);
        place = FreePlace(anchor, room, others);
    }
    number->SetLocalPosition(*place - anchor);
    number->SetScale(_burst);
    Show(1);
    Tweens::Scale(number, 1, BurstSeconds);
    // At one pace for all, which keeps apart the numbers that were apart when shot.
    Tweens::Move(number, *place - anchor + Vec2{0, Rise}, LifeSeconds).SetEase(Easing::Linear);
    Tweens::Sequence(number)
        .AppendInterval(LifeSeconds - FadeSeconds)
        .Append(Tweens::Value(number, 1, 0, FadeSeconds, {this, &ShootText::Show}))
        .OnComplete({this, &ShootText::Fade});
}

ShootText::Box ShootText::BurstsOver(Vec2 place) const {
    const Vec2 half = _size * _burst / 2;
    return {.Min = place - half, .Max = place + half};
}

ShootText::Box ShootText::Covers() const {
    const Vec2 half = _size * Object().Scale() / 2;
    const Vec2 place = Object().WorldPosition();
    return {.Min = place - half, .Max = place + half};
}

// The nearest place to the anchor where the number touches the room all its life, stays on the screen, and
// clears every other number by a gap. The tries are the anchor itself, the places right beside, above and
// below each number in the way, and a grid over the room.
std::optional<Vec2> ShootText::FreePlace(Vec2 anchor, const Rect& room,
                                         const std::vector<ShootText*>& others) const {
    // Where the middle of the number may be: it reaches into the room even once it has shrunk from its burst
    // and risen, and it stays on the screen at its burst. One too large for the screen stands in its middle.
    const Vec2 half = _size * _burst / 2;
    const Vec2 reach = _size / 2;
    const Vec2 low{std::max(room.x - reach.x, EdgeMargin + half.x), room.y - reach.y};
    const Vec2 high{std::min(room.Max().x + reach.x, Screen::CanvasSize().x - EdgeMargin - half.x),
                    room.Max().y + reach.y - Rise};
    const auto within = [](float from, float to, float value) {
        return from <= to ? std::clamp(value, from, to) : (from + to) / 2;
    };
    const auto keep = [&](Vec2 wanted) {
        return Vec2{within(low.x, high.x, wanted.x), within(low.y, high.y, wanted.y)};
    };

    const Vec2 home = keep(anchor);
    std::vector<Vec2> tries{home};
    std::vector<Box> taken;
    taken.reserve(others.size());
    const Vec2 apart = half + Gap + Vec2{Spare, Spare};
    for (const ShootText* other : others) {
        const Box& box = taken.emplace_back(other->Covers());
        const Vec2 middle = (box.Min + box.Max) / 2;
        for (const float y : {home.y, middle.y}) {
            tries.push_back({box.Min.x - apart.x, y});
            tries.push_back({box.Max.x + apart.x, y});
        }
        for (const float x : {home.x, middle.x}) {
            tries.push_back({x, box.Min.y - apart.y});
            tries.push_back({x, box.Max.y + apart.y});
        }
    }
    for (float x = low.x; x <= high.x; x += Step) {
        for (float y = low.y; y <= high.y; y += Step) {
            tries.push_back({x, y});
        }
    }

    std::optional<Vec2> best;
    float nearest = std::numeric_limits<float>::max();
    for (const Vec2 wanted : tries) {
        const Vec2 place = keep(wanted);
        const float distance = (place - home).Length();
        if (distance >= nearest) {
            continue;
        }
        const Box covers = BurstsOver(place);
        if (std::ranges::none_of(taken, [&](const Box& box) { return box.Meets(covers, Gap); })) {
            best = place;
            nearest = distance;
        }
    }
    return best;
}

// Every number in flight over the battle, under every anchor.
std::vector<ShootText*> ShootText::OthersInFlight() const {
    std::vector<ShootText*> others;
    for (const auto& anchor : Object().Parent()->Parent()->Children()) {
        for (const auto& child : anchor->Children()) {
            const Handle<ShootText> shot = child->GetComponent<ShootText>();
            if (shot && shot.Get() != this && shot->_shot && !shot->HasFaded()) {
                others.push_back(shot.Get());
            }
        }
    }
    return others;
}

} // namespace Qingya::View
