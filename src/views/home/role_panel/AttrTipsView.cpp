/*
 * Shows a tip after turning its two-character escapes into the characters they mean.
 */
#include "views/home/role_panel/AttrTipsView.h"

namespace Qingya::View {

namespace {

// After a backslash, any character but these letters stands for itself.
std::string UnescapeTip(std::string_view text) {
    constexpr std::string_view Letters = "nrt";
    constexpr std::string_view Meanings = "\n\r\t";

    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char character = text[i];
        // A lone backslash at the end is kept. The increment below consumes the escaped character,
        // so a doubled backslash followed by n gives a backslash and an n, not a line break.
        if (character == '\\' && i + 1 < text.size()) {
            const std::size_t letter = Letters.find(text[++i]);
            character = letter == std::string_view::npos ? text[i] : Meanings[letter];
        }
        plain += character;
    }
    return plain;
}

} // namespace

void AttrTipsView::OnShow() {
    _controller->Des->SetText(UnescapeTip(Param().Des));
}

} // namespace Qingya::View
