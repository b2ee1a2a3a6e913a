#include "platform/widgets/Text.h"

#include "platform/canvas/RichText.h"
#include "platform/canvas/quick/ItemVisual.h"

namespace Qingya {

Text::Text() {
    if (RichText::HasTags(_markup)) {
        Draw();
    }
}

void Text::SetText(std::string markup) {
    _markup = std::move(markup);
    Draw();
}

Vec2 Text::PreferredSize() const {
    Object().RebuildLayout();
    return {Setting("contentWidth", 0.0F), Setting("contentHeight", 0.0F)};
}

void Text::OnColorChanged() {
    if (_rich) {
        Draw();
    }
}

void Text::Draw() {
    if (const bool rich = RichText::HasTags(_markup); rich != _rich) {
        // Emptied first, so that plain text is never read as HTML on the way.
        Present("text", std::string());
        Present("rich", _rich = rich);
    }
    if (const ItemVisual* visual = ItemVisual::Of(Object())) {
        // Left to itself, rich text without a width wraps at that of the text before it.
        Present("unbounded", _rich && !visual->WasGivenWidth());
    }
    Present("text", _rich ? RichText::ToHtml(_markup, DrawnColor().a) : _markup);
}

} // namespace Qingya
