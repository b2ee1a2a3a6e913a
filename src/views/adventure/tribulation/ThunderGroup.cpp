/*
 * Keeps one image per strike in ThunderList, in order. SetThunders rebuilds them with the unlit
 * sprite, and SetThunderSprite later changes one by its number.
 */
#include "views/adventure/tribulation/ThunderGroup.h"

#include "framework/extensions/TransformExtension.h"
#include "views/common/SpriteHelper.h"

namespace Qingya::View {

void ThunderGroup::SetThunders(int thunderNum) {
    Velk::TransformExtension::DestroyAllChildren(ThunderRoot);
    // The handles go with the destroyed marks, so index 0 is again the first strike.
    ThunderList.clear();
    for (int i = 0; i < thunderNum; ++i) {
        ThunderList.push_back(Instantiate(ThunderItem, ThunderRoot)->Get<Image>());
        SpriteHelper::SetSprite(SpriteHelper::CommonAtlas, "Dujie_Shandian_1_3", ThunderList.back());
    }
}

void ThunderGroup::SetThunderSprite(cfg::ThunderAreaType type, int currThunder) {
    // Strike 1 is index 0; a number outside the list, such as 0, makes at() throw.
    ShowHit(type, ThunderList.at(static_cast<std::size_t>(currThunder - 1)));
}

void ThunderGroup::ShowHit(cfg::ThunderAreaType type, const Handle<Image>& mark) {
    const bool isBlue = type == cfg::ThunderAreaType::Blue;
    SpriteHelper::SetSprite(SpriteHelper::CommonAtlas, isBlue ? "Dujie_Shandian_1_2" : "Dujie_Shandian_1_1",
                            mark);
}

} // namespace Qingya::View
