#pragma once

namespace Qingya::View {

// Makes known the screens that the rules and the start-up open by name, and links in the components
// that templates attach.
void RegisterViews();

} // namespace Qingya::View
