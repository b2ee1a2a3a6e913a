/*
 * Fills one cell of the achievement list from its entry. The texts, the icon and the rewards come
 * from the entry itself, while the locked or unlocked look is asked of AchieveModel by id.
 */
#include "views/home/achievements/AchieveScrollView.h"

#include "config/items/Items.h"
#include "game/achievements/AchieveModel.h"
#include "game/items/ItemHelper.h"
#include "views/common/SpriteHelper.h"
#include "views/partner/sheet/ItemDisplay.h"

namespace Qingya::View {
namespace {

// The art is numbered against the groups: group 1 takes 3_1 and group 3 takes 1_1. Any other group
// has an empty name, which clears the icon.
std::string_view IconOfGroup(int group) {
    switch (group) {
    case 1:
        return "Chengjiu_Icon_3_1";
    case 2:
        return "Chengjiu_Icon_2_1";
    case 3:
        return "Chengjiu_Icon_1_1";
    default:
        return {};
    }
}

} // namespace

void AchieveMainViewItem::UpdateViews(const AchieveData& entry) {
    name->SetText(entry.Name);
    label->SetText(fmt::format("条件:{}\n奖励:{}", entry.DescAchieve, entry.DescReward));
    SpriteHelper::SetSprite("AchieveAtlas", IconOfGroup(entry.group), Icon);
    // Switched both ways, like the other parts, so that a cell filled again shows nothing of its
    // previous entry.
    miaoBian->SetActive(entry.frist);

    ShowItemReward(entry);
    headPortraitBg->SetActive(!entry.headPortrait.empty());
    SpriteHelper::SetSprite(SpriteHelper::PartnerIcon, entry.headPortrait, headPortrait);

    const bool isUnlocked = GetModel<AchieveModel>()->IsHasAchieveById(entry.Id);
    mask->SetActive(!isUnlocked);
    gOTransform->SetActive(isUnlocked);
    headPortraitGo->SetActive(isUnlocked);
}

// There is room for the first item only.
void AchieveMainViewItem::ShowItemReward(const AchieveData& entry) {
    // Both an entry without items and an id without a row end as null, which hides the slot
    // together with the icon and number bound beneath it.
    const auto* item = entry.simples.empty() ? nullptr : ItemHelper::GetItemCfg(entry.simples.front().Id);
    goodsBg->SetActive(item != nullptr);
    if (item) {
        ItemDisplay::ShowItem(*item, goodsBg, goodsIcon);
        num->SetText(std::to_string(entry.simples.front().Num));
    }
}

} // namespace Qingya::View
