#pragma once

#include "views/common/GameView.h"

namespace Qingya::View {

struct BlockViewController final : Velk::UIController {
    Handle<SceneObject> turnSp = Bind("Spinner");
};

// The busy overlay: it takes every tap while a video or a reply is awaited, and gives up after a while
// if it was asked to.
class BlockView final : public Velk::UIViewOf<BlockViewController> {
public:
    static constexpr Velk::UIViewInfoAttribute Info{"BlockView"};

private:
    void OnShow() override;
    void OnClose() override;
    void Updatetime();

    float _timer = 0;
    float _globeltimer = 0;
};

} // namespace Qingya::View
