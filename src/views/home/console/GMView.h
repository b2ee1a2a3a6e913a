#pragma once

#include "views/common/GameView.h"

#include <string>
#include <string_view>

namespace Qingya::View {

struct GMViewController final : Velk::UIController {
    Handle<Button> buttonOpen = Bind("BtnOpen");
    Handle<SceneObject> transPanel = Bind("Panel");
    Handle<Button> buttonClose = Bind("Panel/BtnClose");
    Handle<Text> txtError = Bind("Panel/Error");
};

// The developers' console, for trying the progression by hand. Nothing in the game opens it.
class GMView final : public GameViewOf<GMViewController>, public Velk::ICanSendEvent {
public:
    static constexpr Velk::UIViewInfoAttribute Info{"GMView"};

    // Shows a line for a few seconds.
    void ShowCurError(std::string error);

private:
    void OnCreate() override;

    // Gives a row's button its action, which is handed the number in the row's first field.
    void Wire(std::string_view row, Action<int> action);
    // Anything but the digits of an int counts as 0.
    int GetValue(std::string_view field) const;
    void AddFavour(int partnerId);

    TaskHandle _clearingError;
};

} // namespace Qingya::View
