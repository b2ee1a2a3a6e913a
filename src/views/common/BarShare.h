#pragma once

namespace Qingya::View {

// How full a bar is. One with no maximum, such as the shield of a side that has none, is empty.
inline float BarShare(float value, float maximum) {
    return maximum > 0 ? value / maximum : 0;
}

} // namespace Qingya::View
