/*
 * Computes easing curves as stateless functions of t, and Get turns an Ease value into a pointer
 * to one of them. Out curves mirror their In curve as 1 - f(1 - t), written out or by calling it.
 * The InOut curves squeeze the In shape into the first half and the Out shape into the second, and
 * the halves meet at 0.5.
 */
#include "framework/utils/EaseProvider.h"

#include "platform/core/Numbers.h"

#include <iterator>
#include <numbers>

namespace Qingya::Velk::EaseProvider {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;
constexpr float ElasticFrequency = 20.420353F; // thirteen quarter turns

// Dips below zero before it rises: at 0.5 it is 0.125 - 0.5 = -0.375, and at 1 the sine vanishes
// and leaves 1.
float BackOf(float f) {
    return f * f * f - f * std::sin(f * Pi);
}

} // namespace

EaseFunc Get(Ease type) {
    // The entries must stand in the order of the Ease enumerators, since the value is the index. A
    // new easing goes at the same place in both.
    constexpr EaseFunc Curves[] = {
        Linear,     InBack,       InBounce,  InCirc,    InCubic,    InElastic,  InExpo,      InQuad,
        InQuart,    InQuint,      InSine,    OutBack,   OutBounce,  OutCirc,    OutCubic,    OutElastic,
        OutExpo,    OutQuad,      OutQuart,  OutQuint,  OutSine,    InOutBack,  InOutBounce, InOutCirc,
        InOutCubic, InOutElastic, InOutExpo, InOutQuad, InOutQuart, InOutQuint, InOutSine};
    // A negative value becomes a huge unsigned one, so the single comparison below covers both
    // ends.
    const auto index = static_cast<std::size_t>(type);
    return index < std::size(Curves) ? Curves[index] : Linear;
}

float Linear(float t) {
    return t;
}

float InQuad(float t) {
    return t * t;
}

float OutQuad(float t) {
    return -(t - 2) * t;
}

float InOutQuad(float t) {
    return t < 0.5F ? 2 * t * t : -2 * t * t + 4 * t - 1;
}

float InCubic(float t) {
    return t * t * t;
}

float OutCubic(float t) {
    const float f = t - 1;
    return f * f * f + 1;
}

float InOutCubic(float t) {
    if (t < 0.5F) {
        return 4 * t * t * t;
    }
    // Here f runs from -1 to 0, which takes the result from 0.5 to 1.
    const float f = 2 * t - 2;
    return f * f * f / 2 + 1;
}

float InQuart(float t) {
    return t * t * t * t;
}

float OutQuart(float t) {
    const float f = t - 1;
    // An even power loses the sign of f, so it is subtracted, where the cubic and quintic forms
    // add.
    return 1 - f * f * f * f;
}

float InOutQuart(float t) {
    if (t < 0.5F) {
        return 8 * t * t * t * t;
    }
    const float f = t - 1;
    return -8 * f * f * f * f + 1;
}

float InQuint(float t) {
    return t * t * t * t * t;
}

float OutQuint(float t) {
    const float f = t - 1;
    return f * f * f * f * f + 1;
}

float InOutQuint(float t) {
    if (t < 0.5F) {
        return 16 * t * t * t * t * t;
    }
    const float f = 2 * t - 2;
    return f * f * f * f * f / 2 + 1;
}

float InSine(float t) {
    return std::sin((t - 1) * Pi / 2) + 1;
}

float OutSine(float t) {
    return std::sin(t * Pi / 2);
}

float InOutSine(float t) {
    return (1 - std::cos(t * Pi)) / 2;
}

float InCirc(float t) {
    // Beyond t = 1 the root's argument is negative and the result is NaN, so callers must keep t
    // in range for the circular curves.
    return 1 - std::sqrt(1 - t * t);
}

float OutCirc(float t) {
    return std::sqrt((2 - t) * t);
}

float InOutCirc(float t) {
    return t < 0.5F ? (1 - std::sqrt(1 - 4 * t * t)) / 2 : (std::sqrt(-(2 * t - 3) * (2 * t - 1)) + 1) / 2;
}

float InExpo(float t) {
    // The power alone gives about 0.001 at t = 0, so the start is returned as it is.
    return IsNearly(t, 0) ? t : std::exp2(10 * (t - 1));
}

float OutExpo(float t) {
    return IsNearly(t, 1) ? t : 1 - std::exp2(-10 * t);
}

float InOutExpo(float t) {
    if (IsNearly(t, 0) || IsNearly(t, 1)) {
        return t;
    }
    return t < 0.5F ? std::exp2(20 * t - 10) / 2 : 1 - std::exp2(10 - 20 * t) / 2;
}

float InElastic(float t) {
    // The frequency makes the sine 1 at t = 1, so the curve ends on 1.
    return std::sin(ElasticFrequency * t) * std::exp2(10 * (t - 1));
}

float OutElastic(float t) {
    // At t = 0 the sine is -1, which cancels the added 1.
    return std::sin(-ElasticFrequency * (t + 1)) * std::exp2(-10 * t) + 1;
}

float InOutElastic(float t) {
    if (t < 0.5F) {
        return std::sin(ElasticFrequency * 2 * t) * std::exp2(10 * (2 * t - 1)) / 2;
    }
    const float f = 2 * t - 1;
    return (std::sin(-ElasticFrequency * (f + 1)) * std::exp2(-10 * f) + 2) / 2;
}

float InBack(float t) {
    return BackOf(t);
}

float OutBack(float t) {
    return 1 - BackOf(1 - t);
}

float InOutBack(float t) {
    // Overshoots in the second half: t = 0.75 gives (1 + 0.375) / 2 + 0.5 = 1.1875.
    return t < 0.5F ? BackOf(2 * t) / 2 : (1 - BackOf(1 - (2 * t - 1))) / 2 + 0.5F;
}

float OutBounce(float t) {
    // Four parabolas, each meeting the next at a height of about 1, make the bounces. The second
    // falls to 0.7 near t = 0.545. Change one's coefficients or limit and the curve jumps at the
    // joint.
    if (t < 0.36363637F) {
        return 7.5625F * t * t;
    }
    if (t < 0.72727275F) {
        return 9.075F * t * t - 9.9F * t + 3.4F;
    }
    return t < 0.9F ? 12.066482F * t * t - 19.635458F * t + 8.898061F : 10.8F * t * t - 20.52F * t + 10.72F;
}

float InBounce(float t) {
    return 1 - OutBounce(1 - t);
}

float InOutBounce(float t) {
    return t < 0.5F ? (1 - OutBounce(1 - 2 * t)) / 2 : OutBounce(2 * t - 1) / 2 + 0.5F;
}

} // namespace Qingya::Velk::EaseProvider
