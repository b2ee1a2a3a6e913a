#pragma once

#include "platform/tween/Tween.h"

namespace Qingya::View {

// Bobs its child "Arrow" up and down above its own pivot.
class ArrowMove final : public Component {
public:
    Handle<SceneObject> Arrow = Bind("Arrow");
    float Speed = Setting("speed", 0.5F); // seconds each way

private:
    static constexpr float Low = 99;
    static constexpr float High = 141;

    void Start() override { MoveTo(Arrow->LocalPosition().y < High - 1 ? High : Low); }
    void OnDestroy() override { Tweens::Pause(Arrow); }

    void MoveTo(float target) {
        Tweens::MoveY(Arrow, target, Speed).SetEase(Easing::Linear).OnComplete([this, target] {
            MoveTo(target == Low ? High : Low);
        });
    }
};

QINGYA_COMPONENT(ArrowMove);

} // namespace Qingya::View
