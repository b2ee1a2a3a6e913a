#pragma once

#include "views/home/achievements/AchieveScrollView.h"

namespace Qingya::View {

struct AchieveMainViewController final : Velk::UIController {
    Handle<Button> CloseBtn = Bind("BtnBack");

    Handle<Text> LevelText = Bind("Level/LevelText");
    Handle<Text> CurLevelText = Bind("Level/CurLevelText");
    Handle<Text> PreLevelText = Bind("Level/PreLevelText");
    Handle<Text> ProgressText = Bind("Level/ProgressText");
    Handle<SceneObject> Progress = Bind("Level/Progress");

    std::vector<Handle<Button>> TabsContent = BindAll<Button>("Tabs");
    Handle<AchieveScrollView> ScrollView = Bind("List");
};

// The achievement book: the level that the achievements add up to, and all of them by group.
class AchieveMainView final : public GameViewOf<AchieveMainViewController> {
public:
    static constexpr Velk::UIViewInfoAttribute Info{"AchieveMainView"};

private:
    void OnCreate() override;
    void OnShow() override { onChangeTab(_iType); }

    void onChangeTab(int type);
    void RefreshUI();

    int _iType = AchieveSystem::AllGroups; // the tab, which is also the group
};

} // namespace Qingya::View
