#pragma once

#include <string>
#include <string_view>

// The desktop's clipboard; without a window, one of the Application's own.
namespace Qingya::Clipboard {

std::string Text();
void SetText(std::string_view text);

} // namespace Qingya::Clipboard
