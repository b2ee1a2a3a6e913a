#include "views/common/ComWindowView.h"

#include "config/ConfigManager.h"

namespace Qingya::View {

void ComWindowView::OnCreate() {
    UIView::OnCreate();
    Listen<ExitComWindowViewEvent>([this] { Close(); });
}

void ComWindowView::OnShow() {
    const ComWindowViewParam& param = Param();
    _controller->MainTitle->SetText(param.TitleText);
    _controller->TextContent->SetText(param.ContentText);
    _controller->TextConfirm->SetText(param.ConfirmText);
    _controller->TextLeftBtn->SetText(param.LeftBtnText);
    _controller->TextWatchAd->SetText(param.WatchAddBtnText);
    _controller->TextLifeMoveNum->SetText(fmt::format("+{}", Config().Vertical.DungeonLifeMoveNum));

    Offer(*_controller->ButtonConfirm, param.OnConfirmAction, true);
    Offer(*_controller->ButtonLeft, param.OnLeftBtn, true);
    Offer(*_controller->ButtonClose, param.OnCloseBtn, true);
    // Whoever grants the video's reward closes the dialog.
    Offer(*_controller->ButtonWatchAd, param.OnWatchAdBtn, false);
    Offer(*_controller->ButtonLife, param.OnLifeBtn, false);

    _controller->ScrollRect->SetOffset({});
    _controller->ScrollRect->SetEnabled(_controller->ScrollRect->MaxOffset().y > 0);
}

void ComWindowView::Offer(Button& button, const std::optional<Action<>>& action, bool closes) {
    button.SetActive(action.has_value());
    button.OnClick.Set([this, action = action.value_or(Action<>()), closes, opening = SortingOrder()] {
        // Once the dialog has been opened with another question, by the action itself or by anybody
        // else, this button has no say in it.
        if (SortingOrder() == opening) {
            action();
        }
        if (closes && SortingOrder() == opening) {
            Close();
        }
    });
}

} // namespace Qingya::View
