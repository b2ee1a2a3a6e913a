#pragma once

namespace Qingya::Velk {

enum class Ease {
    Linear,
    InBack,
    InBounce,
    InCirc,
    InCubic,
    InElastic,
    InExpo,
    InQuad,
    InQuart,
    InQuint,
    InSine,
    OutBack,
    OutBounce,
    OutCirc,
    OutCubic,
    OutElastic,
    OutExpo,
    OutQuad,
    OutQuart,
    OutQuint,
    OutSine,
    InOutBack,
    InOutBounce,
    InOutCirc,
    InOutCubic,
    InOutElastic,
    InOutExpo,
    InOutQuad,
    InOutQuart,
    InOutQuint,
    InOutSine
};

using EaseFunc = float (*)(float);

// Easing curves from 0 at t = 0 to 1 at t = 1, which do not clamp t. The back curves here are built on a
// sine, unlike the polynomial ones of the engine's tweens.
namespace EaseProvider {

// Linear for a value outside the enumeration.
EaseFunc Get(Ease type);

float Linear(float t);
float InBack(float t);
float InBounce(float t);
float InCirc(float t);
float InCubic(float t);
float InElastic(float t);
float InExpo(float t);
float InQuad(float t);
float InQuart(float t);
float InQuint(float t);
float InSine(float t);
float OutBack(float t);
float OutBounce(float t);
float OutCirc(float t);
float OutCubic(float t);
float OutElastic(float t);
float OutExpo(float t);
float OutQuad(float t);
float OutQuart(float t);
float OutQuint(float t);
float OutSine(float t);
float InOutBack(float t);
float InOutBounce(float t);
float InOutCirc(float t);
float InOutCubic(float t);
float InOutElastic(float t);
float InOutExpo(float t);
float InOutQuad(float t);
float InOutQuart(float t);
float InOutQuint(float t);
float InOutSine(float t);

} // namespace EaseProvider
} // namespace Qingya::Velk
