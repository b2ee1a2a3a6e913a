#pragma once

#include "platform/core/Task.h"
#include "platform/scene/Component.h"

namespace Qingya::Velk {

enum class StretchMode { Fullscreen, Top, Bottom, Left, Right };

// Fits its object to another, or stretches it along one edge into the screen's unsafe strip there. It
// does so once, two frames after it starts.
class RectTransformSizeFitter final : public Component {
public:
    void Fit();

    // The top of the hierarchy, if left empty.
    Handle<SceneObject> target;
    StretchMode stretchMode = StretchMode::Fullscreen;

private:
    void Start() override { Detach(*this, FitOnceSettled()); }
    Task<> FitOnceSettled();
};

} // namespace Qingya::Velk
