#pragma once

#include "platform/space/LineRenderer.h"
#include "platform/space/Physics.h"

#include <optional>
#include <vector>

namespace Qingya::Velk {

// Lays its object's line along a predicted flight.
class ProjectileArcRenderer final : public Component {
public:
    void UpdateArc(float speed, float distance, float gravity, float angle, Vec3 direction, bool valid);

    int Iterations = 20;
    Color ErrorColor{1, 0, 0, 1};

private:
    Handle<LineRenderer> _lineRenderer = Bind();
    Color _initColor = _lineRenderer->LineColor;
};

// Flight without drag. Angles are radians unless named degrees, and gravity is a magnitude.
namespace ProjectileMath {

struct Launch {
    float Speed = 0;
    float Angle = 0;
    float TimeOfFlight = 0;
};

struct Arcs {
    float High = 0;
    float Low = 0;
};

// Aiming, which also updates the arc if one is given. A target out of reach takes the fallback angle.
Launch SetTargetWithAngle(Vec3 start, Vec3 target, float degrees,
                          const Handle<ProjectileArcRenderer>& arc = {});
Launch SetTargetWithSpeed(Vec3 start, Vec3 target, float speed, bool lowArc, float fallbackAngle,
                          const Handle<ProjectileArcRenderer>& arc = {});

// None when the target is out of reach.
std::optional<Arcs> LaunchAngle(float speed, float distance, float targetAboveStart, float gravity);
float LaunchSpeed(float distance, float startAboveTarget, float gravity, float angle);
float TimeOfFlight(float speed, float angle, float startAboveTarget, float gravity);

// One more point than steps, from the start to the distance.
std::vector<Vec2> ProjectileArcPoints(int iterations, float speed, float distance, float gravity,
                                      float angle);

} // namespace ProjectileMath

// Sets off, the way it faces, at the speed that its launch angle needs to reach the target.
class Projectile final : public FixedStepComponent {
public:
    // Flown by the object's rigid body, or by this component.
    enum class GravityType { Physics, Simulate };

    GravityType gravityType = GravityType::Simulate;
    bool is2D = false; // it faces along its right, not its forward
    Handle<Pose> target;
    float angle = 45; // degrees
    Handle<ProjectileArcRenderer> arcRenderer;

private:
    void Start() override;
    void FixedUpdate() override;

    Handle<Pose> _pose = Bind();
    float _totalTime = 0;
    Vec3 _horizontalSpeed{};
};

} // namespace Qingya::Velk
