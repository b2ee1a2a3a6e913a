#pragma once

#include "platform/canvas/Graphic.h"

namespace Qingya {

// A Picture or Plate item. A sprite with a border is nine-sliced, and without a sprite nothing is drawn.
class Image final : public Graphic {
public:
    static constexpr bool IsWidget = true;

    std::shared_ptr<Sprite> GetSprite() const;
    void SetSprite(std::shared_ptr<Sprite> sprite);
    void SetSprite(std::string_view key); // "Atlas[Sprite]" or a picture's key
    void SetNativeSize();

    // The share that is drawn, from 0 to 1, starting at the template's `fillFrom` edge.
    float FillAmount() const { return _fill; }
    void SetFillAmount(float share);

private:
    std::shared_ptr<Sprite> _sprite;
    float _fill = Setting("fill", 1.0F);
};

QINGYA_COMPONENT(Image);

} // namespace Qingya
