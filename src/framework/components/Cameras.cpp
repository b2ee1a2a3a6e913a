/*
 * Moves and turns cameras from mouse, key and touch input, or after a target, once per update or
 * fixed step. The flying cameras gather a movement in the camera's own space and turn it into a
 * world position at the end, after any rotation. The touch camera instead casts rays onto a plane
 * and shifts its view by the difference between two hits. Starting values captured in Start serve
 * as fixed references for later updates.
 */
#include "framework/components/Cameras.h"

#include "framework/components/Math3D.h"
#include "platform/canvas/Screen.h"

#include <algorithm>

namespace Qingya::Velk {

void FreeCamera::Update() {
    const RawInput& input = Global<RawInput>();
    const float seconds = App().Time().Delta;
    if (input.Buttons.at(LookAroundMouseButtonIndex).Held) {
        _yaw += LookSpeedH * input.Axis("Mouse X");
        _pitch -= LookSpeedV * input.Axis("Mouse Y");
        // Rebuilt from the running angles rather than turned a little further, so no roll can
        // creep in.
        _pose->Rotation = EulerRotation({_pitch, _yaw, 0});
    }
    // The wheel's step is not scaled by frame time, while dragging and the keys are.
    Vec3 move = WorldForward * (input.Axis("Mouse ScrollWheel") * ZoomSpeed);
    if (input.Buttons.at(DragCameraMouseButtonIndex).Held) {
        move -= Vec3(input.Axis("Mouse X"), input.Axis("Mouse Y"), 0) * (seconds * DragSpeed);
    }
    // E and Q held together cancel out: 1 - 1 = 0.
    const int climb = int{input.IsHeld(Key::E)} - int{input.IsHeld(Key::Q)};
    move += Vec3(input.Axis("Horizontal"), climb, input.Axis("Vertical")) *
            (NormalMoveSpeed * FastMoveFactor * seconds);
    _pose->Position = _pose->ToWorld(move);
}

// With limits of -360 and 360, 365 wraps to 5; with -70 and 70, 80 is not wrapped and stops at 70.
float CustomComponent::FreeCamera::ClampAngle(float angle, float min, float max) {
    return std::clamp(angle <= -360 ? angle + 360 : angle >= 360 ? angle - 360 : angle, min, max);
}

void CustomComponent::FreeCamera::Update() {
    constexpr float NormalMoveSpeed = 0.2F;
    constexpr float FastMoveSpeed = 2;
    const RawInput& input = Global<RawInput>();
    Vec3 move = WorldForward * (input.Axis("Mouse ScrollWheel") * scaleSpeed);
    if (input.Buttons[1].Held) {
        _deltaX = ClampAngle(_deltaX + input.Axis("Mouse X") * rotateSpeed, -360, 360);
        _deltaY = ClampAngle(_deltaY - input.Axis("Mouse Y") * rotateSpeed, -70, 70);
        _pose->Rotation = _cameraOrignalRotation * EulerRotation({_deltaY, _deltaX, 0});
        move += Vec3(input.Axis("Horizontal"), 0, input.Axis("Vertical")) *
                (input.IsHeld(Key::Shift) ? FastMoveSpeed : NormalMoveSpeed);
    }
    _pose->Position = _pose->ToWorld(move / 2.0F);
    // Comes last, so that its rays start from the pose as already moved and turned.
    Grab(input);
}

void CustomComponent::FreeCamera::Grab(const RawInput& input) {
    const auto underPointer = [&] {
        return _camera->ScreenToWorldPoint(input.MousePosition, _cameraHitDistance);
    };
    if (input.Buttons[2].WentDown) {
        if (const auto hit = Global<Physics>().Raycast(_camera->ScreenPointToRay(input.MousePosition))) {
            // Depth along the view direction, not the straight distance to the hit. On a miss the
            // previous depth stays in use, 10 at first.
            _cameraHitDistance = glm::dot(*hit - _pose->Position, _pose->Forward());
        }
        _mouseMoveBegin = underPointer();
    }
    if (input.Buttons[2].Held) {
        // Puts the grabbed point back under the pointer: if it was at x = 1 and the pointer is now
        // over x = 3, the camera moves by -2.
        _pose->Position -= underPointer() - _mouseMoveBegin;
    }
}

Vec3 StrategyCamera::PlanePosition(Vec2 screenPoint) const {
    return Plane.Raycast(Camera->ScreenPointToRay(screenPoint)).value_or(Vec3{});
}

Vec3 StrategyCamera::PlanePositionDelta(const Touch& touch) const {
    const auto before = Plane.Raycast(Camera->ScreenPointToRay(touch.Position - touch.Delta));
    const auto now = Plane.Raycast(Camera->ScreenPointToRay(touch.Position));
    // Old minus new, so the ground follows the finger: a slide from x = 2 to x = 5 moves the
    // camera by -3.
    return touch.Phase == TouchPhase::Moved && before && now ? *before - *now : Vec3{};
}

void StrategyCamera::Update() {
    const std::vector<Touch>& touches = Global<RawInput>().Touches;
    if (!touches.empty()) {
        Plane = {_pose->Up(), _pose->Position};
        Camera->View->Position += PlanePositionDelta(touches[0]);
    }
    if (touches.size() >= 2) {
        Pinch(touches[0], touches[1]);
    }
}

// Fingers going from 2 to 4 apart give a zoom of 2, which halves the view's distance to p1.
void StrategyCamera::Pinch(const Touch& first, const Touch& second) {
    const Vec3 p1 = PlanePosition(first.Position);
    const Vec3 p2 = PlanePosition(second.Position);
    const Vec3 q1 = PlanePosition(first.Position - first.Delta);
    const Vec3 q2 = PlanePosition(second.Position - second.Delta);
    const float zoom = glm::distance(p1, p2) / glm::distance(q1, q2);
    // NaN comes from 0 / 0, when both separations are zero. With MinZoom at 0, the first test
    // prevents the division by zero below. Turning is skipped as well.
    if (zoom == MinZoom || zoom > MaxZoom || std::isnan(zoom)) {
        return;
    }
    Pose& view = *Camera->View;
    if (CanCameraZoom) {
        view.Position = p1 + (view.Position - p1) / zoom;
    }
    if (CanCameraRotate && glm::distance(q2, p2) >= 1e-5F) {
        view.RotateAround(p1, Plane.Normal, Math3D::SignedVectorAngle(p2 - p1, q2 - q1, Plane.Normal));
    }
}

void SmoothThirdPersonCamera::FixedUpdate() {
    _pose->Position =
        Lerp(_pose->Position, Target->Position + CameraOffset, std::clamp(CameraSpeed, 0.0F, 1.0F));
    // Uses the position just set, so the target stays centred after the move.
    _pose->Rotation = LookRotation(Target->Position - _pose->Position);
}

void CameraAdjustment::Start() {
    // Taken before the first Adjust, which always works from this value, so repeated calls do not
    // compound.
    _referenceOrthographicSize = _camera->OrthographicSize;
    Adjust();
}

void CameraAdjustment::Update() {
    if (checkEveryFrame) {
        Adjust();
    }
}

void CameraAdjustment::Adjust() {
    const float referenceScale = referenceResolution.x / referenceResolution.y;
    const float screenScale = Screen::Size().x / Screen::Size().y;
    // A 1080 x 2160 reference is 0.5; a screen of 0.45 gives 0.9, so a size of 9 becomes 10. Wider
    // screens are capped at 1 and keep the size.
    _camera->OrthographicSize = _referenceOrthographicSize / std::min(screenScale / referenceScale, 1.0F);
}

} // namespace Qingya::Velk
