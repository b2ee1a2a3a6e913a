#pragma once

#include "game/achievements/AchieveSystem.h"
#include "views/common/GameView.h"

namespace Qingya::View {

// One achievement: its condition, its reward, and whether it has been won.
class AchieveMainViewItem final : public GameWidget {
public:
    void UpdateViews(const AchieveData& entry);

private:
    void ShowItemReward(const AchieveData& entry);

    Handle<Text> name = Bind("name");
    Handle<Text> label = Bind("label");
    Handle<Image> Icon = Bind("Icon");
    Handle<SceneObject> miaoBian = Bind("miaobian"); // the glow of one that is new
    Handle<SceneObject> mask = Bind("Mask");         // the cover of one that is locked

    Handle<Image> goodsBg = Bind("Reward/goods");
    Handle<Image> goodsIcon = Bind("Reward/goods/goodsIcon");
    Handle<Text> num = Bind("Reward/goods/label");
    Handle<SceneObject> gOTransform = Bind("Reward/goods/goImage");

    Handle<SceneObject> headPortraitBg = Bind("Reward/headPortraitBg");
    Handle<Image> headPortrait = Bind("Reward/headPortraitBg/headPortrait");
    Handle<SceneObject> headPortraitGo = Bind("Reward/headPortraitBg/goImage");
};

class AchieveScrollView final : public ListAdapter<AchieveData, AchieveMainViewItem> {
    void BindCell(AchieveMainViewItem& cell, const AchieveData& entry, int) override {
        cell.UpdateViews(entry);
    }
};

} // namespace Qingya::View
