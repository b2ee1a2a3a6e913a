#pragma once

#include "views/common/GameView.h"

namespace Qingya::View {

struct StartViewController final : Velk::UIController {
    Handle<Button> ButtonEnter = Bind("BtnEnter");
    Handle<Text> StarText = Bind("BtnEnter/Text");

    Handle<Button> ButtonStrength = Bind("Menu/BtnStrength");
    Handle<Button> ButtonAchievement = Bind("Menu/BtnAchievement");
    Handle<Button> ButtonNotice = Bind("Menu/BtnNotice");
    Handle<Button> ButtonMoreGame = Bind("Menu/BtnMoreGame");
    Handle<Button> ButtonSettings = Bind("BtnSettings");
};

// The title screen, where the game begins and every life ends: it continues the saved life or starts a new
// one, and leads to all that outlasts a life.
class StartView final : public GameViewOf<StartViewController> {
public:
    static constexpr Velk::UIViewInfoAttribute Info{"StartView"};

    static constexpr const char* Music = "BGM/BGM_denglu.mp3";

    // The age rating notice, for the control of the template that carries an AgeNoticeButton.
    static void OpenAge();

    Action<> QuitGameAction = [] { App().Quit(); };

private:
    Task<> OnPreload() override;
    void OnCreate() override;
    void OnShow() override;

    void ShowDailyNotice();
    void OfferEntry();
    void StartGame();
    void StarOldGame();
};

// Put on a control of the title screen's template: a tap on it shows the age rating notice.
class AgeNoticeButton final : public Component {
    void Awake() override;
};

QINGYA_COMPONENT(AgeNoticeButton);

} // namespace Qingya::View
