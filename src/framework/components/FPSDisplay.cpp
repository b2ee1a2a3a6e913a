/*
 * Averages the real frame time and writes it to a label, which Start makes from a template if none
 * was assigned.
 */
#include "framework/components/FPSDisplay.h"

#include "platform/assets/AssetCatalog.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/Template.h"
#include "platform/core/Application.h"
#include "platform/core/Numbers.h"
#include "platform/scene/Scenes.h"

namespace Qingya::Velk {

void FPSDisplay::Start() {
    if (setTargetFPSTo60) {
        App().TargetFrameRate = 60;
    }
    if (const auto canvas = Global<Scenes>().FindFirst<Canvas>(); canvas && !text) {
        if (const auto label = Assets().LoadBuiltIn<Template>("FPSDisplay")) {
            text = label->Instantiate(&canvas->Object())->Get<Text>();
        }
    }
}

void FPSDisplay::Update() {
    // Closes a tenth of the gap each frame. From zero, steady 16 ms frames read 1.6, then 3.04, so
    // the figure takes a while to settle.
    _deltaTime += (App().Time().RealDelta - _deltaTime) * 0.1F;
    if (text && App().Time().Frame % 3 == 0) {
        text->SetText(
            fmt::format("{} ms ({} fps)", FixedText(_deltaTime * 1000, 1), FixedText(1 / _deltaTime, 0)));
    }
}

} // namespace Qingya::Velk
