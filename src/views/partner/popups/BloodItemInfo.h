#pragma once

#include "config/Enums.h"
#include "platform/widgets/Widgets.h"

#include <string>

namespace Qingya::View {

// One of a new partner's bloodlines, on a BloodEntry.
class BloodItemInfo final : public Component {
public:
    void UpdateBloodInfo(int id);

    // The sprite of the plate under a bloodline's name.
    static std::string GetBloodBgByQuality(cfg::TypeQuality quality);

    Handle<Image> BloodBg = Bind("BloodName");
    Handle<Image> BloodName = Bind("BloodName/Text");
    Handle<Text> Des = Bind("BloodDesc/Text");
    int ID = 0;
};

} // namespace Qingya::View
