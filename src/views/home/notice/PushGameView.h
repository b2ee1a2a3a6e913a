#pragma once

#include "services/crosspromo/PushGameController.h"
#include "views/common/GameView.h"

namespace Qingya::View {

// The list of other games. It drifts by itself while the player leaves it alone.
class PushGameView final : public GameViewOf<Services::PushGameController> {
public:
    static constexpr Velk::UIViewInfoAttribute Info{"PushGameView"};

    void OnItemClick() { _controller->scrollRect->OnLeave(); }

private:
    void OnCreate() override {
        _controller->closeBtn->OnClick.Set([] { UI().CloseView<PushGameView>(); });
        for (const auto& game : GetArchitecture().GetUtility<Services::IPushGame>()->GetDataList()) {
            Instantiate(_controller->objItem, _controller->contentRoot)
                ->Get<Services::PushGameItem>()
                ->SetInfo(game, *this);
        }
        _controller->scrollRect->SetVerticalNormalizedPosition(1);
    }
};

} // namespace Qingya::View
