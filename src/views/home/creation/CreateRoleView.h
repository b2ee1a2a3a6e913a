#pragma once

#include "views/common/GameView.h"

#include <string>
#include <vector>

namespace Qingya::GameLogic {
class CreateRoleModel;
}

namespace Qingya::View {

class ShowBlood;

struct CreateRoleViewParam : Velk::UIViewParam {};

struct CreateRoleViewController final : Velk::UIController {
    Handle<Button> ButtonBack = Bind("BtnBack");
    Handle<Button> ButtonForward = Bind("BtnForward");

    Handle<InputField> InputRoleName = Bind("InputRoleName");
    Handle<Button> ButtonRandomName = Bind("BtnRandomName");

    Handle<SceneObject> PanelBlood = Bind("PanelBlood");
    Handle<SceneObject> BloodItem = Bind("BloodItem");
    Handle<Button> ButtonBloodTips = Bind("BtnBloodTips");
    Handle<Button> ButtonRefreshBlood = Bind("BtnRefreshBlood");
    Handle<Text> RefreshBloodComsunmNum = Bind("BtnRefreshBlood/Price");

    Handle<Text> TotalStoneNumText = Bind("Purse/Owned");
    Handle<Text> TotalComsumNumText = Bind("Purse/Promised");
    Handle<Button> ButtonWatchAd = Bind("BtnWatchAd");
    Handle<Text> RewardStoneText = Bind("BtnWatchAd/Reward");
    Handle<Text> WatchRemainNumText = Bind("BtnWatchAd/Remaining");
};

// The entrance to every life: the player names the character and picks up to three bloodlines. All but a
// typed name lives in CreateRoleModel, and so is still there on the next visit.
class CreateRoleView final : public GameViewOf<CreateRoleViewController, CreateRoleViewParam> {
public:
    static constexpr Velk::UIViewInfoAttribute Info{"CreateRoleView"};

private:
    void OnCreate() override;
    void OnShow() override;
    void OnClose() override;

    // The cards.
    void BuildCards();
    void ShowCards();
    void RefreshBlood(bool isFirstEnter);

    // The name.
    void RandomName();
    void ShowName(std::string name, bool isCensored);
    void OnRoleNameEditEnd(std::string text);

    // The blood stones, and the ads that pay them.
    void ShowBloodTextInfo();
    void ShowWatchInfo();
    void SetDoubleGoldArea();
    Task<> UpdateRefreshStatus();

    // Leaving.
    void Back();
    void Forward();
    void SkipToStartGame();

    CreateRoleModel* _model = nullptr;
    std::vector<Handle<ShowBlood>> _bloods; // in the order of the model's slots
    std::string _lastRoleName;
    bool _isRoleNameCensored = false;
};

} // namespace Qingya::View
