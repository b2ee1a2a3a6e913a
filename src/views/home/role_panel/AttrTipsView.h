#pragma once

#include "views/common/GameView.h"

#include <string>

namespace Qingya::View {

struct AttrTipsViewParam : Velk::UIViewParam {
    std::string Des; // may hold \n, \t and \\ written as two characters
};

struct AttrTipsViewController final : Velk::UIController {
    Handle<Text> Des = Bind("Bg/Des");
};

// Says what an attribute or a resource is for, until the next tap.
class AttrTipsView final : public Velk::UIViewOf<AttrTipsViewController, AttrTipsViewParam> {
public:
    static constexpr Velk::UIViewInfoAttribute Info{"AttrTipsView"};

private:
    void OnShow() override;
};

} // namespace Qingya::View
