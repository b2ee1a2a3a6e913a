/*
 * Declares a component that turns bloodline ids into entries under one root.
 */
#pragma once

#include "config/bloods/Blood.h"
#include "platform/widgets/Widgets.h"

#include <vector>

namespace Qingya::View {

// A character's bloodlines, one BloodEntry each.
class BloodItemSet final : public Component {
public:
    // Replaces all entries shown before.
    void SetBlood(const std::vector<int>& bloods);

    // The template that is copied for each entry.
    Handle<SceneObject> BloodItem = Bind("BloodItem");
    Handle<SceneObject> PanelBloodRoot = Bind("Entries");

private:
    static void ShowBlood(SceneObject& item, const cfg::Bloods::BloodCfg& b);
};

} // namespace Qingya::View
