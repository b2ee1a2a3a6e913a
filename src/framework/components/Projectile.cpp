/*
 * Works out how to throw something from one point to another and carries the throw out. The target
 * is first split into a horizontal distance and a rise, on which the ballistic formulas work with
 * angles in radians. The result can be drawn as an arc on the way back to the caller. A projectile
 * solves its throw once at the start, then either moves itself on fixed steps or leaves the flight
 * to its rigid body.
 */
#include "framework/components/Projectile.h"

#include "framework/components/Math3D.h"

namespace Qingya::Velk {
namespace {

// Only the strength is kept; the formulas take gravity to pull straight down.
float GravityStrength() {
    return glm::length(Global<Physics>().Gravity);
}

// From the origin to (3, 2, 4), Across is (3, 0, 4), Distance 5 and Rise 2.
struct Throw {
    Throw(Vec3 start, Vec3 target)
        : Across(Math3D::ProjectVectorOnPlane(WorldUp, target - start)),
          Distance(glm::length(Across)),
          Rise(target.y - start.y) {}

    ProjectileMath::Launch With(float speed, float angle, bool valid,
                                const Handle<ProjectileArcRenderer>& arc) const {
        if (arc) {
            arc->UpdateArc(speed, Distance, GravityStrength(), angle, Across, valid);
        }
        return {speed, angle, ProjectileMath::TimeOfFlight(speed, angle, -Rise, GravityStrength())};
    }

    // Members are initialised in the order declared, and Distance reads Across, so Across has to
    // stay first.
    Vec3 Across;
    float Distance;
    float Rise;
};

} // namespace

namespace ProjectileMath {

Launch SetTargetWithAngle(Vec3 start, Vec3 target, float degrees, const Handle<ProjectileArcRenderer>& arc) {
    const Throw aim(start, target);
    const float angle = glm::radians(degrees);
    return aim.With(LaunchSpeed(aim.Distance, -aim.Rise, GravityStrength(), angle), angle, true, arc);
}

Launch SetTargetWithSpeed(Vec3 start, Vec3 target, float speed, bool lowArc, float fallbackAngle,
                          const Handle<ProjectileArcRenderer>& arc) {
    const Throw aim(start, target);
    // Takes the target's height above the start, whereas LaunchSpeed and TimeOfFlight take the
    // start's height above the target, hence their minus signs.
    const auto arcs = LaunchAngle(speed, aim.Distance, aim.Rise, GravityStrength());
    // Without an arc the speed is too low to reach the target; the fallback is then used as it is,
    // so it must be in radians, and the arc is drawn as invalid.
    return aim.With(speed, !arcs ? fallbackAngle : lowArc ? arcs->Low : arcs->High, arcs.has_value(), arc);
}

std::optional<Arcs> LaunchAngle(float speed, float distance, float targetAboveStart, float gravity) {
    const float squared = speed * speed;
    const float reach =
        squared * squared - gravity * (gravity * distance * distance + 2 * targetAboveStart * squared);
    if (reach < 0) {
        return std::nullopt;
    }
    // The plus root is the steeper arc. At speed 10, gravity 10 and distance 10 on level ground,
    // reach is 0 and both arcs meet at 45 degrees.
    return Arcs{std::atan((squared + std::sqrt(reach)) / (gravity * distance)),
                std::atan((squared - std::sqrt(reach)) / (gravity * distance))};
}

// The target must lie below the straight line of launch, or the last root gets a negative number.
// Level ground, distance 10, gravity 10 and 45 degrees give a speed of 10.
float LaunchSpeed(float distance, float startAboveTarget, float gravity, float angle) {
    return distance * std::sqrt(gravity) * std::sqrt(1 / std::cos(angle)) /
           std::sqrt(2 * distance * std::sin(angle) + 2 * startAboveTarget * std::cos(angle));
}

float TimeOfFlight(float speed, float angle, float startAboveTarget, float gravity) {
    const float upwards = speed * std::sin(angle);
    // The plus root is the later crossing of the target's height, on the way down. At speed 10 and
    // 45 degrees with gravity 10, level ground is reached after about 1.41.
    return (upwards + std::sqrt(upwards * upwards + 2 * gravity * startAboveTarget)) / gravity;
}

std::vector<Vec2> ProjectileArcPoints(int iterations, float speed, float distance, float gravity,
                                      float angle) {
    std::vector<Vec2> points;
    // Both ends are included, so 4 iterations give 5 points. There must be at least one, as the
    // count is also the divisor.
    for (int i = 0; i <= iterations; ++i) {
        const float x = static_cast<float>(i) * distance / static_cast<float>(iterations);
        const float time = x / (speed * std::cos(angle));
        points.push_back({x, speed * std::sin(angle) * time - gravity * time * time / 2});
    }
    return points;
}

} // namespace ProjectileMath

void ProjectileArcRenderer::UpdateArc(float speed, float distance, float gravity, float angle, Vec3 direction,
                                      bool valid) {
    _lineRenderer->Points.clear();
    for (const Vec2 point :
         ProjectileMath::ProjectileArcPoints(Iterations, speed, distance, gravity, angle)) {
        // The arc is laid out along the object's own forward axis; the rotation below then turns
        // it towards the target.
        _lineRenderer->Points.emplace_back(0, point.y, point.x);
    }
    Object().Get<Pose>()->Rotation = LookRotation(direction);
    _lineRenderer->LineColor = valid ? _initColor : ErrorColor;
}

void Projectile::Start() {
    // Only the speed is taken from the solution; the direction comes from the pose's own axis.
    const float speed =
        ProjectileMath::SetTargetWithAngle(_pose->Position, target->Position, angle, arcRenderer).Speed;
    const Vec3 velocity = (is2D ? _pose->Right() : _pose->Forward()) * speed;
    if (gravityType == GravityType::Simulate) {
        // Holds the whole launch velocity, the upward part included.
        _horizontalSpeed = velocity;
    } else {
        Object().Get<RigidBody>()->Velocity = velocity;
    }
}

void Projectile::FixedUpdate() {
    if (gravityType == GravityType::Simulate) {
        _totalTime += FrameTime::FixedStep;
        // Worked out afresh from the launch velocity and the total time, so the velocity does not
        // build up error step by step.
        const Vec3 velocity = _horizontalSpeed - WorldUp * (GravityStrength() * _totalTime);
        _pose->Position += velocity * FrameTime::FixedStep;
        _pose->Rotation = EulerRotation({0, 0, glm::degrees(std::atan(velocity.y / velocity.x))});
    }
}

} // namespace Qingya::Velk
