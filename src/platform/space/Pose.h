#pragma once

#include "platform/scene/Component.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <optional>

// Three dimensions, left-handed: x to the right, y up, z forward.

namespace Qingya {

using Vec3 = glm::vec3;
using Quat = glm::quat;

inline constexpr Vec3 WorldRight{1, 0, 0};
inline constexpr Vec3 WorldUp{0, 1, 0};
inline constexpr Vec3 WorldForward{0, 0, 1};

// Zero for a vector too short to have a direction.
Vec3 Normalized(Vec3 vector);

// Degrees about z, then x, then y.
Quat EulerRotation(Vec3 degrees);

// Turns forward onto the first vector, with up as near the second as it can be.
Quat LookRotation(Vec3 forward, Vec3 up = WorldUp);

struct Ray {
    Vec3 Origin{};
    Vec3 Direction = WorldForward;

    Vec3 PointAt(float distance) const { return Origin + Direction * distance; }
};

struct Plane {
    Vec3 Normal = WorldUp;
    Vec3 Point{};

    // Where a ray meets it, if that is ahead of the ray.
    std::optional<Vec3> Raycast(const Ray& ray) const;
};

// Where a scene object stands in space. It is apart from the object's place on the canvas.
class Pose final : public Component {
public:
    Vec3 Position{};
    Quat Rotation{1, 0, 0, 0};

    Vec3 Right() const { return Rotation * WorldRight; }
    Vec3 Up() const { return Rotation * WorldUp; }
    Vec3 Forward() const { return Rotation * WorldForward; }
    Vec3 ToWorld(Vec3 local) const { return Position + Rotation * local; }

    void RotateAround(Vec3 point, Vec3 axis, float degrees);
};

} // namespace Qingya
