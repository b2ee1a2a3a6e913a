/*
 * Converts between world points and screen pixels by way of the pose's own space, with the middle
 * of the screen on the viewing axis.
 */
#include "platform/space/Camera.h"

#include "platform/canvas/Screen.h"
#include "platform/core/Application.h"
#include "platform/scene/Scenes.h"

namespace Qingya {

Handle<Camera> Camera::Main() {
    return Global<Scenes>().FindFirst<Camera>();
}

Vec2 Camera::WorldToScreenPoint(Vec3 point) const {
    const Vec3 local = glm::inverse(View->Rotation) * (point - View->Position);
    return Screen::Size() / 2 + Vec2{local.x, local.y} / UnitsPerPixel(local.z);
}

Vec3 Camera::ScreenToWorldPoint(Vec2 point, float depth) const {
    const Vec2 local = (point - Screen::Size() / 2) * UnitsPerPixel(depth);
    return View->ToWorld({local.x, local.y, depth});
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
    // In perspective, depth 0 has no extent, so each ray starts at the pose; orthographic rays
    // start side by side.
    const Vec3 origin = ScreenToWorldPoint(point, 0);
    return {origin, Normalized(ScreenToWorldPoint(point, 1) - origin)};
}

float Camera::UnitsPerPixel(float depth) const {
    // An orthographic size of 5 on a screen 1000 pixels high gives 0.01.
    const float halfHeight =
        Orthographic ? OrthographicSize : depth * std::tan(glm::radians(FieldOfView) / 2);
    return 2 * halfHeight / Screen::Size().y;
}

} // namespace Qingya
