#pragma once

#include "views/common/GameView.h"

namespace Qingya::View {

struct XinFaDesViewParam : Velk::UIViewParam {
    int id = 0;
};

struct XinFaDesViewController final : Velk::UIController {
    Handle<Text> TextLeftName = Bind("Panel/Name");
    Handle<Text> TextDes = Bind("Panel/Desc");
};

// What a heart method does. A tap beside it closes it.
class XinFaDesView final : public GameViewOf<XinFaDesViewController, XinFaDesViewParam> {
public:
    static constexpr Velk::UIViewInfoAttribute Info{"XinFaDesView"};

private:
    void OnShow() override;
};

} // namespace Qingya::View
