#pragma once

#include "views/common/CanInListView.h"

#include <optional>
#include <vector>

namespace Qingya::View {

struct CombatResultViewParam : Velk::UIViewParam {
    Action<> Callback; // Runs on confirming, before the pop-up closes.
    bool IsWin = false;
    std::optional<std::vector<int>> Items; // Equipment ids, in the order they dropped.
    Vec2 Xp;                               // What the enemy was worth, and what arrived with the bonus.
};

struct CombatResultViewController final : Velk::UIController {
    Handle<Button> ButtonConform = Bind("BtnConform");

    Handle<SceneObject> Win = Bind("Win");
    Handle<SkeletonGraphic> WinSpine = Bind("Win/Spine");
    Handle<Text> TextWinXp = Bind("Win/Xp");
    Handle<SceneObject> RewardRoot = Bind("Win/RewardRoot");
    Handle<SceneObject> ItemReward = Bind("ItemReward");

    Handle<SceneObject> Lost = Bind("Lost");
    Handle<SkeletonGraphic> LostSpine = Bind("Lost/Spine");
};

// Ends a battle: a victory with its experience and loot, or a defeat.
class CombatResultView final : public CanInListViewOf<CombatResultViewController, CombatResultViewParam> {
public:
    static constexpr Velk::UIViewInfoAttribute Info{"CombatResultView"};

private:
    void OnCreate() override;
    void OnShow() override;

    void ShowXp();
    void ShowWinInfo();
    void OnConform();
};

} // namespace Qingya::View
