/*
 * Shows a string as plain text or, when it holds tags, as HTML, and finds the box of a single
 * character. Draw picks the mode and hands the text to the item; it runs for new text and, in rich
 * mode, for a new color. CharacterRect copies the item's font, alignment, width and text into a
 * QTextDocument and measures there.
 */
#include "platform/widgets/Text.h"

#include "platform/canvas/RichText.h"
#include "platform/canvas/quick/ItemVisual.h"
#include "platform/core/Strings.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>

namespace Qingya {

Text::Text() {
    // Only markup needs converting; plain text is left as the item has it.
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

std::optional<Rect> Text::CharacterRect(int index) const {
    // The item keeps its glyphs to itself, so the text is laid out once more in the same way.
    const Rect own = Object().LocalRect();
    const QQuickItem& item = *ItemVisual::Of(Object())->Item();
    QTextDocument document;
    document.setDocumentMargin(0);
    document.setDefaultFont(item.property("font").value<QFont>());
    document.setDefaultTextOption(QTextOption(Qt::Alignment(item.property("horizontalAlignment").toInt())));
    document.setTextWidth(std::ceil(own.width));
    _rich ? document.setHtml(item.property("text").toString())
          : document.setPlainText(item.property("text").toString());

    // Taken from the laid out document, so tags do not count towards the index.
    const std::string shown = document.toPlainText().toStdString();
    if (index < 0 || index >= CharacterCount(shown)) {
        return std::nullopt;
    }
    const auto positionOf = [&](int count) {
        // Qt counts positions in UTF-16 units, where one emoji can take two, so a count of
        // characters has to be converted.
        return static_cast<int>(QString::fromUtf8(FirstCharacters(shown, count)).size());
    };
    const QTextBlock block = document.findBlock(positionOf(index));
    const qreal blockTop = document.documentLayout()->blockBoundingRect(block).top();
    // A block's layout counts from the block's own start, hence the subtraction.
    const QTextLine line = block.layout()->lineForTextPosition(positionOf(index) - block.position());
    const qreal left = line.cursorToX(positionOf(index) - block.position());
    const qreal right = line.cursorToX(positionOf(index + 1) - block.position());

    const int vertical = item.property("verticalAlignment").toInt();
    // Text 60 high in a label of 100 leaves 40, so centered text starts 20 down.
    const qreal spare = own.height - document.size().height();
    const qreal top = blockTop + line.y() +
                      (vertical == Qt::AlignVCenter  ? spare / 2
                       : vertical == Qt::AlignBottom ? spare
                                                     : 0);
    // Qt measures down from the top, while the Rect's y points up, so the box's lower edge is the
    // label's top less the line's bottom: 50 - (10 + 20) = 20.
    const Rect box{own.x + static_cast<float>(left), own.Max().y - static_cast<float>(top + line.height()),
                   static_cast<float>(right - left), static_cast<float>(line.height())};
    // A line break, for one, has no width and so no box.
    return box.width > 0 ? std::optional(box) : std::nullopt;
}

void Text::OnColorChanged() {
    // The HTML is built with the drawn alpha, so it has to be built again.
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
