/*
 * Shapes a progress between 0 and 1 with curves kept in a table. Only the "In" curves are written
 * out; Reversed and BothWays derive the others from them. The table's index is the value of the
 * enumeration, which both Eased and EasingNamed rely on.
 */
#include "platform/tween/Easing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace Qingya {
namespace {

using EasingCurve = float (*)(float);

float QuadCurve(float t) {
    return t * t;
}

float CubicCurve(float t) {
    return t * t * t;
}

float SineCurve(float t) {
    return 1 - std::cos(t * std::numbers::pi_v<float> / 2);
}

float ExpoCurve(float t) {
    return std::exp2(10 * (t - 1));
}

float BackCurve(float t) {
    // The curve first dips below 0: at 0.5 it is 0.25 * (1.35079 - 1.70158), about -0.088.
    constexpr float Overshoot = 1.70158F;
    return t * t * ((Overshoot + 1) * t - Overshoot);
}

template <EasingCurve In>
float Reversed(float t) {
    // OutQuad at 0.25 is 1 - 0.75 * 0.75 = 0.4375.
    return 1 - In(1 - t);
}

template <EasingCurve In>
float BothWays(float t) {
    // InOutQuad at 0.25 is 0.5 * 0.5 / 2 = 0.125, and at 0.75 it is 0.875.
    return t < 0.5F ? In(2 * t) / 2 : 1 - In(2 - 2 * t) / 2;
}

struct NamedEasing {
    std::string_view Name;
    EasingCurve Curve;
};

// In the order of the enumeration.
constexpr auto Easings = std::to_array<NamedEasing>({
    {"Linear", [](float t) { return t; }},
    {"Step", [](float) { return 0.0F; }},
    {"InQuad", QuadCurve},
    {"OutQuad", Reversed<QuadCurve>},
    {"InOutQuad", BothWays<QuadCurve>},
    {"InCubic", CubicCurve},
    {"OutCubic", Reversed<CubicCurve>},
    {"InOutCubic", BothWays<CubicCurve>},
    {"InSine", SineCurve},
    {"OutSine", Reversed<SineCurve>},
    {"InOutSine", BothWays<SineCurve>},
    {"InExpo", ExpoCurve},
    {"OutExpo", Reversed<ExpoCurve>},
    {"InOutExpo", BothWays<ExpoCurve>},
    {"InBack", BackCurve},
    {"OutBack", Reversed<BackCurve>},
    {"InOutBack", BothWays<BackCurve>},
});
// This catches a missing entry, but not two that are swapped.
static_assert(Easings.size() == static_cast<std::size_t>(Easing::InOutBack) + 1);

} // namespace

float Eased(Easing easing, float progress) {
    // Some curves miss the ends, as ExpoCurve(0) is about 0.001, and Step reaches 1 only through
    // this.
    if (progress <= 0 || progress >= 1) {
        return std::clamp(progress, 0.0F, 1.0F);
    }
    return Easings.at(static_cast<std::size_t>(easing)).Curve(progress);
}

std::optional<Easing> EasingNamed(std::string_view name) {
    const auto* found = std::ranges::find(Easings, name, &NamedEasing::Name);
    if (found == Easings.end()) {
        return std::nullopt;
    }
    return static_cast<Easing>(found - Easings.begin());
}

} // namespace Qingya
