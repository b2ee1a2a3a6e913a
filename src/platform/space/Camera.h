#pragma once

#include "platform/space/Pose.h"

namespace Qingya {

// A projection between space and the screen's pixels, looking along its pose. It draws nothing itself.
class Camera final : public Component {
public:
    // The first active one in the scenes.
    static Handle<Camera> Main();

    Handle<Pose> View = Bind();
    bool Orthographic = false;
    float OrthographicSize = 5; // half the height in view
    float FieldOfView = 60;     // degrees, from the bottom of the screen to its top

    Vec2 WorldToScreenPoint(Vec3 point) const;
    Vec3 ScreenToWorldPoint(Vec2 point, float depth) const;
    Ray ScreenPointToRay(Vec2 point) const;

private:
    float UnitsPerPixel(float depth) const;
};

} // namespace Qingya
