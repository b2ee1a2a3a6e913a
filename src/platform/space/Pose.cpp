/*
 * Does the arithmetic of turns, rays and planes on glm vectors and quaternions. LookRotation
 * relies on Normalized giving an exact zero, which it compares against to find directions it
 * cannot build axes from.
 */
#include "platform/space/Pose.h"

namespace Qingya {

Vec3 Normalized(Vec3 vector) {
    const float length = glm::length(vector);
    return length > 1e-5F ? vector / length : Vec3{};
}

Quat EulerRotation(Vec3 degrees) {
    const Vec3 radians = glm::radians(degrees);
    return glm::angleAxis(radians.y, WorldUp) * glm::angleAxis(radians.x, WorldRight) *
           glm::angleAxis(radians.z, WorldForward);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    const Vec3 x = Normalized(glm::cross(up, z));
    // Looking along the up direction, or nowhere, leaves only the shortest turn.
    return x == Vec3{} ? Quat(WorldForward, z == Vec3{} ? WorldForward : z)
                       : glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

// Distance counts in lengths of Direction. From (0, 5, 0) along (0, -1, 0) to a floor at height 0
// it is -5 / -1 = 5. A parallel ray is given 0 and so misses.
std::optional<Vec3> Plane::Raycast(const Ray& ray) const {
    const float approach = glm::dot(ray.Direction, Normal);
    const float distance = approach == 0 ? 0 : glm::dot(Point - ray.Origin, Normal) / approach;
    return distance > 0 ? std::optional(ray.PointAt(distance)) : std::nullopt;
}

void Pose::RotateAround(Vec3 point, Vec3 axis, float degrees) {
    const Quat turn = glm::angleAxis(glm::radians(degrees), Normalized(axis));
    Position = point + turn * (Position - point);
    Rotation = turn * Rotation;
}

} // namespace Qingya
