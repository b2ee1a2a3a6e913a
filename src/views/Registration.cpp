/*
 * Adds view types to the shared registry; this must run before one of them is opened by name.
 */
#include "views/Registration.h"

#include "views/common/ArrowMove.h"
#include "views/common/BlockView.h"
#include "views/common/ButtonEffects.h"
#include "views/common/ComWindowView.h"
#include "views/home/start/StartView.h"

namespace Qingya::View {

void RegisterViews() {
    auto& registry = Global<Velk::UIViewRegistry>();
    registry.Register<BlockView>();
    registry.Register<ComWindowView>();
    registry.Register<StartView>();
}

} // namespace Qingya::View
