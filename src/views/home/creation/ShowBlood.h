#pragma once

#include "platform/tween/Tween.h"
#include "platform/widgets/Widgets.h"
#include "views/common/BloodPlate.h"

namespace Qingya::View {

// One bloodline card of the creation screen. Its toggle is on while it is picked.
class ShowBlood final : public Component {
public:
    void Fill(const BloodCfg& row, bool isPicked);

    // One turn about its upright axis.
    void Spin();
    void PauseSpin() const { _spin.Pause(); }

    Handle<Toggle> Tog = Bind();

private:
    Handle<Image> NameIcon = Bind("BloodName");
    Handle<Image> Name = Bind("BloodName/Text");
    Handle<SkeletonGraphic> QualityEffect = Bind("BloodName/Effect");
    Handle<Text> Desc = Bind("BloodDesc/Text");
    Handle<Text> BloodStone = Bind("BloodStone/Text");
    Handle<SceneObject> Back = Bind("Back");

    Tween _spin;
};

} // namespace Qingya::View
