#pragma once

#include "framework/ui/UIViewParam.h"
#include "platform/core/Delegate.h"

#include <optional>
#include <string>

namespace Qingya::GameLogic {

// What the common dialog asks. A button is there exactly when its action is, even an empty one.
struct ComWindowViewParam : Velk::UIViewParam {
    std::string TitleText;
    std::string ContentText;
    std::string ConfirmText;
    std::string LeftBtnText;
    std::string WatchAddBtnText;

    // These three close the dialog.
    std::optional<Action<>> OnConfirmAction;
    std::optional<Action<>> OnLeftBtn;
    std::optional<Action<>> OnCloseBtn;

    // These leave it open, until ExitComWindowViewEvent.
    std::optional<Action<>> OnWatchAdBtn;
    std::optional<Action<>> OnLifeBtn;
};

} // namespace Qingya::GameLogic
