#pragma once

#include "platform/widgets/Text.h"

namespace Qingya::Velk {

// Shows the smoothed frame time and rate.
class FPSDisplay final : public Component {
public:
    bool setTargetFPSTo60 = true;

    // Left empty, one is made on the first canvas.
    Handle<Text> text;

private:
    void Start() override;
    void Update() override;

    float _deltaTime = 0;
};

} // namespace Qingya::Velk
