#include "framework/utils/EaseProvider.h"

#include "platform/core/Numbers.h"

#include <iterator>
#include <numbers>

namespace Qingya::Velk::EaseProvider {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;

// The curve run backwards and upside down.
float Mirrored(EaseFunc in, float t) {
    return 1 - in(1 - t);
}

// One curve over the first half, the other over the second.
float Joined(EaseFunc in, EaseFunc out, float t) {
    return t < 0.5F ? in(2 * t) / 2 : out(2 * t - 1) / 2 + 0.5F;
}

} // namespace

EaseFunc Get(Ease type) {
    constexpr EaseFunc Curves[] = {
        Linear,     InBack,       InBounce,  InCirc,    InCubic,    InElastic,  InExpo,      InQuad,
        InQuart,    InQuint,      InSine,    OutBack,   OutBounce,  OutCirc,    OutCubic,    OutElastic,
        OutExpo,    OutQuad,      OutQuart,  OutQuint,  OutSine,    InOutBack,  InOutBounce, InOutCirc,
        InOutCubic, InOutElastic, InOutExpo, InOutQuad, InOutQuart, InOutQuint, InOutSine};
    const auto index = static_cast<std::size_t>(type);
    return index < std::size(Curves) ? Curves[index] : Linear;
}

float Linear(float t) {
    return t;
}

float InBack(float t) {
    return t * t * t - t * std::sin(t * Pi);
}

float InBounce(float t) {
    return 1 - OutBounce(1 - t);
}

float InCirc(float t) {
    return 1 - std::sqrt(1 - t * t);
}

float InCubic(float t) {
    return t * t * t;
}

float InElastic(float t) {
    return std::sin(20.420353F * t) * std::exp2(10 * (t - 1));
}

float InExpo(float t) {
    return IsNearly(t, 0) ? t : std::exp2(10 * (t - 1));
}

float InQuad(float t) {
    return t * t;
}

float InQuart(float t) {
    return t * t * t * t;
}

float InQuint(float t) {
    return t * t * t * t * t;
}

float InSine(float t) {
    return std::sin((t - 1) * Pi / 2) + 1;
}

float OutBack(float t) {
    return Mirrored(InBack, t);
}

float OutBounce(float t) {
    if (t < 0.36363637F) {
        return 7.5625F * t * t;
    }
    if (t < 0.72727275F) {
        return 9.075F * t * t - 9.9F * t + 3.4F;
    }
    return t < 0.9F ? 12.066482F * t * t - 19.635458F * t + 8.898061F : 10.8F * t * t - 20.52F * t + 10.72F;
}

float OutCirc(float t) {
    return Mirrored(InCirc, t);
}

float OutCubic(float t) {
    return Mirrored(InCubic, t);
}

float OutElastic(float t) {
    return Mirrored(InElastic, t);
}

float OutExpo(float t) {
    return IsNearly(t, 1) ? t : 1 - std::exp2(-10 * t);
}

float OutQuad(float t) {
    return Mirrored(InQuad, t);
}

float OutQuart(float t) {
    return Mirrored(InQuart, t);
}

float OutQuint(float t) {
    return Mirrored(InQuint, t);
}

float OutSine(float t) {
    return Mirrored(InSine, t);
}

float InOutBack(float t) {
    return Joined(InBack, OutBack, t);
}

float InOutBounce(float t) {
    return Joined(InBounce, OutBounce, t);
}

float InOutCirc(float t) {
    return Joined(InCirc, OutCirc, t);
}

float InOutCubic(float t) {
    return Joined(InCubic, OutCubic, t);
}

float InOutElastic(float t) {
    return Joined(InElastic, OutElastic, t);
}

float InOutExpo(float t) {
    return Joined(InExpo, OutExpo, t);
}

float InOutQuad(float t) {
    return Joined(InQuad, OutQuad, t);
}

float InOutQuart(float t) {
    return Joined(InQuart, OutQuart, t);
}

float InOutQuint(float t) {
    return Joined(InQuint, OutQuint, t);
}

float InOutSine(float t) {
    return Joined(InSine, OutSine, t);
}

} // namespace Qingya::Velk::EaseProvider
