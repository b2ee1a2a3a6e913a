#include "views/partner/sheet/BloodItemSet.h"

#include "config/ConfigManager.h"
#include "framework/extensions/TransformExtension.h"
#include "views/common/SpriteHelper.h"
#include "views/partner/popups/BloodItemInfo.h"

namespace Qingya::View {
namespace {

constexpr std::string_view FinestBloodEffect = "PGFX_601";

} // namespace

void BloodItemSet::SetBlood(const std::vector<int>& bloods) {
    Velk::TransformExtension::DestroyAllChildren(PanelBloodRoot);
    for (const int id : bloods) {
        // A save may name a bloodline that the tables no longer have.
        const auto* row = Config().Blood.GetOrDefault(id);
        if (!row) {
            continue;
        }
        const auto item = Instantiate(BloodItem, PanelBloodRoot);
        ShowBlood(*item, *row);
        if (row->Quality == cfg::TypeQuality::SS) {
            Detach(*item, SetSpine(item->Get<SkeletonGraphic>("BloodName/Spine")));
        }
    }
}

void BloodItemSet::ShowBlood(SceneObject& item, const cfg::Bloods::BloodCfg& b) {
    SpriteHelper::SetSprite(b.AtalName, b.IconName, item.Get<Image>("BloodName/Text"));
    item.Get<Text>("BloodDesc/Text")->SetText(b.Desc);
    if (b.Quality != cfg::TypeQuality::NU) {
        SpriteHelper::SetSprite(SpriteHelper::CommonAtlas, BloodItemInfo::GetBloodBgByQuality(b.Quality),
                                item.Get<Image>("BloodName"));
    }
}

Task<> BloodItemSet::SetSpine(Handle<SkeletonGraphic> spine) {
    spine->SetActive(true);
    const auto effect = co_await LoadSkeleton(FinestBloodEffect);
    spine->SetData(effect);
    spine->PlayLooping(FinestBloodEffect);
}

} // namespace Qingya::View
