/*
 * Declares a guide dialog whose pages, the first included, all come from TurnPage, called by
 * OnShow and then by the button.
 */
#pragma once

#include "config/Enums.h"
#include "views/common/GameView.h"

namespace Qingya::View {

struct NewPeopleHelpViewParam : Velk::UIViewParam {
    cfg::NewPeopleGuidanceType Type = cfg::NewPeopleGuidanceType::MainGame;
};

struct NewPeopleHelpViewController final : Velk::UIController {
    Handle<Image> BgIcon = Bind("Panel/BgIcon");
    Handle<Text> TextContent = Bind("Panel/Content");
    // The type is qualified because the member shares its name, and a bare Button would change its
    // meaning within the struct.
    Handle<Qingya::Button> Button = Bind("Panel/Button");
    Handle<Text> TextBtn = Bind("Panel/Button/Text");
};

// Shows a newcomer's guide page by page, and closes after the last.
class NewPeopleHelpView final : public GameViewOf<NewPeopleHelpViewController, NewPeopleHelpViewParam> {
public:
    static constexpr Velk::UIViewInfoAttribute Info{"NewPeopleHelpView"};

private:
    void OnCreate() override;
    // If there is no page for this Type, the view closes at once.
    void OnShow() override { TurnPage(); }

    void TurnPage();
};

} // namespace Qingya::View
