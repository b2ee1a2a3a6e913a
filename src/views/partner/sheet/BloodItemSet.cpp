/*
 * Rebuilds the list of bloodlines from their ids, one copy of BloodItem for each id found in the
 * table. Order and duplicates are kept, and an empty list leaves the panel empty.
 */
#include "views/partner/sheet/BloodItemSet.h"

#include "config/ConfigManager.h"
#include "framework/extensions/TransformExtension.h"
#include "views/common/BloodPlate.h"

namespace Qingya::View {

void BloodItemSet::SetBlood(const std::vector<int>& bloods) {
    Velk::TransformExtension::DestroyAllChildren(PanelBloodRoot);
    for (const int id : bloods) {
        // A save may name a bloodline that the tables no longer have.
        if (const auto* row = Config().Blood.GetOrDefault(id)) {
            ShowBlood(*Instantiate(BloodItem, PanelBloodRoot), *row);
        }
    }
}

// The child paths used here must exist in the BloodItem prefab.
void BloodItemSet::ShowBlood(SceneObject& item, const BloodCfg& b) {
    ShowBloodPlate(b, SpriteHelper::CommonAtlas, item.Get<Image>("BloodName"),
                   item.Get<Image>("BloodName/Text"));
    ShowBloodShimmer(b, *item.Get<SkeletonGraphic>("BloodName/Spine"));
    item.Get<Text>("BloodDesc/Text")->SetText(b.Desc);
}

} // namespace Qingya::View
