#pragma once

#include "platform/assets/AssetCatalog.h"
#include "views/common/GameView.h"

namespace Qingya::View {

struct AgeFitterViewController final : Velk::UIController {
    Handle<Button> ButtonClose = Bind("Panel/BtnClose");
    Handle<Text> Words = Bind("Panel/Words");
};

// The age rating, in the same words as on the loading screen.
class AgeFitterView final : public Velk::UIViewOf<AgeFitterViewController> {
public:
    static constexpr Velk::UIViewInfoAttribute Info{"AgeFitterView"};

private:
    void OnCreate() override {
        UIView::OnCreate();
        _controller->ButtonClose->OnClick.Set({this, &UIView::Close});
        _controller->Words->SetText(Assets().LoadNow<TextAsset>("Proto/AgeTips")->Text());
    }
};

} // namespace Qingya::View
