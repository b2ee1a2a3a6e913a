#pragma once

#include "views/common/GameView.h"

namespace Qingya::View {

struct AgeFitterViewController final : Velk::UIController {
    Handle<Button> ButtonClose = Bind("Panel/BtnClose");
};

// The age rating. Its words are in its template.
class AgeFitterView final : public Velk::UIViewOf<AgeFitterViewController> {
public:
    static constexpr Velk::UIViewInfoAttribute Info{"AgeFitterView"};

private:
    void OnCreate() override {
        UIView::OnCreate();
        _controller->ButtonClose->OnClick.Set({this, &UIView::Close});
    }
};

} // namespace Qingya::View
