#pragma once

#include "platform/core/Application.h"
#include "platform/space/Pose.h"

#include <optional>

namespace Qingya {

// Reach it with Global<Physics>().
struct Physics {
    Vec3 Gravity{0, -9.81F, 0};

    // The nearest point that a ray hits. Whoever owns the scene's solids answers; without one nothing is hit.
    Delegate<std::optional<Vec3>(const Ray&)> Raycast;
};

// A component that takes part in the fixed steps while it is enabled.
class FixedStepComponent : public Component {
protected:
    virtual void FixedUpdate() = 0;

    void OnEnable() override {
        App().OnFrame(FramePhase::FixedUpdate).Add({this, &FixedStepComponent::FixedUpdate});
    }
    void OnDisable() override {
        App().OnFrame(FramePhase::FixedUpdate).Remove({this, &FixedStepComponent::FixedUpdate});
    }
};

// A body in free flight.
class RigidBody final : public FixedStepComponent {
public:
    Vec3 Velocity{};

private:
    void FixedUpdate() override {
        Velocity += Global<Physics>().Gravity * FrameTime::FixedStep;
        _pose->Position += Velocity * FrameTime::FixedStep;
    }

    Handle<Pose> _pose = Bind();
};

} // namespace Qingya
