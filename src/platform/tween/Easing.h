#pragma once

#include <optional>
#include <string_view>

namespace Qingya {

// How a tween or a keyframe gets from one value to the next. The back curves are the classic polynomial
// ones, which overshoot by a tenth.
enum class Easing {
    Linear,
    Step,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,
    OutBack,
    InOutBack,
};

// Exactly 0 up to a progress of 0 and exactly 1 from a progress of 1 on.
float Eased(Easing easing, float progress);

std::optional<Easing> EasingNamed(std::string_view name);

} // namespace Qingya
