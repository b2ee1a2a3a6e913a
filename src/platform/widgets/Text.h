#pragma once

#include "platform/canvas/Graphic.h"

namespace Qingya {

// A Label item. Its text may hold the markup of RichText.
class Text final : public Graphic {
public:
    static constexpr bool IsWidget = true;
    Text();

    const std::string& GetText() const { return _markup; }
    void SetText(std::string markup);

    // The room the text takes at the label's present width.
    Vec2 PreferredSize() const;

    // The box of a character of the shown text, from the object's pivot; none for one that has no box.
    std::optional<Rect> CharacterRect(int index) const;

private:
    void OnColorChanged() override;
    void Draw();

    std::string _markup = Setting("text", "");
    bool _rich = false;
};

QINGYA_COMPONENT(Text);

} // namespace Qingya
