#pragma once

#include "platform/core/Color.h"
#include "platform/space/Pose.h"

#include <vector>

namespace Qingya {

// A line through points given relative to the object's pose.
class LineRenderer final : public Component {
public:
    std::vector<Vec3> Points;
    Color LineColor;
};

} // namespace Qingya
