#pragma once

#include "config/Enums.h"
#include "platform/widgets/Widgets.h"

namespace Qingya::View {

// Describes a treasure, owned or not, on a TreasureTips item. Its owner shows it, and a tap hides it.
class TreasureTips : public Component {
public:
    void UpdateTreasureInfo(int id);

    // Treasures come in blue and red; any other quality gets no frame.
    static void SetFrame(cfg::Items::EQuality quality, const Handle<Image>& frame);

    Handle<Image> TreasureBg = Bind("Tip/Frame");
    Handle<Image> TreasureIcon = Bind("Tip/Frame/Icon");
    Handle<Text> TextName = Bind("Tip/Name");
    Handle<Text> TextQuality = Bind("Tip/Quality");
    Handle<Text> TextDes = Bind("Tip/Desc");
    Handle<Button> BtnHideTips = Bind();

private:
    void Awake() override;
};

} // namespace Qingya::View
