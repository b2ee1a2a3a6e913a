#pragma once

#include "views/common/GameView.h"

namespace Qingya::View {

struct FinishiViewParam : Velk::UIViewParam {
    std::string Title;
    std::string Content;
};

struct FinishViewController final : Velk::UIController {
    Handle<SkeletonGraphic> Scene = Bind("Scene");
    Handle<Text> TextTitle = Bind("Title/Text");
    Handle<Text> TextContent = Bind("TextContent");
    Handle<SceneObject> RewardsRoot = Bind("Rewards");
    Handle<SceneObject> RewardCell = Bind("Reward");

    Handle<Button> ButtonClose = Bind("BtnClose");
    Handle<Button> ButtonConfirm = Bind("BtnConfirm");
    Handle<Button> ButtonWatchAd = Bind("BtnWatchAd");
};

// Ends a life that reached its ending. However it is closed, it pays the life's rewards once and returns to
// the start screen.
class FinishView final : public GameViewOf<FinishViewController, FinishiViewParam> {
public:
    static constexpr Velk::UIViewInfoAttribute Info{"FinishView"};

private:
    Task<> OnPreload() override;
    void OnCreate() override;
    void OnShow() override;
    void OnClose() override;

    void ListRewards();
    void TakeTripleReward();

    std::shared_ptr<SkeletonData> _scene;
};

} // namespace Qingya::View
