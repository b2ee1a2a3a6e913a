/*
 * Shapes single draws from the application's generator into floats and ranges.
 */
#include "platform/core/Random.h"

#include "platform/core/Application.h"

#include <algorithm>

namespace Qingya::Random {

float Value() {
    // A double just under 1 can round up to 1.0F, so the result is capped at the largest float
    // below 1.
    constexpr float JustBelowOne = 0x1.fffffep-1F;
    return std::min(static_cast<float>(App().Settings().Random->Next()), JustBelowOne);
}

int Range(int min, int max) {
    // Computed in 64 bits, since max - min can exceed an int. From 3 to 7, a draw of 0.6 gives 3 +
    // 2 = 5.
    const std::int64_t width = std::max<std::int64_t>(std::int64_t{max} - min, 0);
    const double offset = App().Settings().Random->Next() * static_cast<double>(width);
    return static_cast<int>(min + static_cast<std::int64_t>(offset));
}

float Range(float min, float max) {
    return min + (max - min) * Value();
}

} // namespace Qingya::Random
