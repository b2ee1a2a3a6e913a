#pragma once

#include "platform/space/Camera.h"
#include "platform/space/Physics.h"
#include "platform/space/RawInput.h"

// Ways of steering a camera.

namespace Qingya::Velk {

// Flies: one button looks around, another drags sideways, the wheel and the keys move.
class FreeCamera final : public Component {
public:
    float LookSpeedH = 2;
    float LookSpeedV = 2;
    float ZoomSpeed = 2;
    float DragSpeed = 6;
    float NormalMoveSpeed = 1;
    float FastMoveFactor = 5;
    int LookAroundMouseButtonIndex = 1;
    int DragCameraMouseButtonIndex = 2;

private:
    void Update() override;

    Handle<Pose> _pose = Bind();
    float _yaw = 0;
    float _pitch = 0;
};

namespace CustomComponent {

// Flies while the right button is held, and lets the middle one grab the scene.
class FreeCamera final : public Component {
public:
    // Takes off one full turn, then clamps.
    static float ClampAngle(float angle, float min, float max);

    float rotateSpeed = 5;
    float scaleSpeed = 10;

private:
    void Start() override { _cameraOrignalRotation = _pose->Rotation; }
    void Update() override;
    void Grab(const RawInput& input);

    Handle<Pose> _pose = Bind();
    Handle<Camera> _camera = Bind();
    Quat _cameraOrignalRotation{1, 0, 0, 0};
    float _deltaX = 0;
    float _deltaY = 0;
    Vec3 _mouseMoveBegin{};
    float _cameraHitDistance = 10;
};

} // namespace CustomComponent

// Pans with one finger, and zooms and turns with two, over the plane through its own pose.
class StrategyCamera final : public Component {
public:
    // Zero when a ray misses the plane.
    Vec3 PlanePosition(Vec2 screenPoint) const;
    Vec3 PlanePositionDelta(const Touch& touch) const;

    bool CanCameraRotate = false;
    bool CanCameraZoom = false;
    float MinZoom = 0;
    float MaxZoom = 10;
    Handle<Qingya::Camera> Camera = Bind();
    Qingya::Plane Plane;

private:
    void Update() override;
    void Pinch(const Touch& first, const Touch& second);

    Handle<Pose> _pose = Bind();
};

// Trails a target and keeps it in view.
class SmoothThirdPersonCamera final : public FixedStepComponent {
public:
    Handle<Pose> Target;
    float CameraSpeed = 0.125F; // the share of the way made good each step
    Vec3 CameraOffset{};

private:
    void FixedUpdate() override;

    Handle<Pose> _pose = Bind();
};

// Widens an orthographic camera's view on a screen narrower than the reference.
class CameraAdjustment final : public Component {
public:
    Vec2 referenceResolution{1080, 2160};
    bool checkEveryFrame = false;

private:
    void Start() override;
    void Update() override;
    void Adjust();

    Handle<Camera> _camera = Bind();
    float _referenceOrthographicSize = 0;
};

} // namespace Qingya::Velk
