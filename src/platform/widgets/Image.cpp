/*
 * Passes sprite and fill changes on to the PictureItem that draws the object, if there is one.
 */
#include "platform/widgets/Image.h"

#include "platform/assets/AssetCatalog.h"
#include "platform/canvas/quick/PictureItem.h"

#include <algorithm>

namespace Qingya {

std::shared_ptr<Sprite> Image::GetSprite() const {
    const PictureItem* item = PictureItem::Of(Object());
    // The item's sprite comes first, as it may show one that was not set through here.
    return item ? item->ShownSprite() : _sprite;
}

void Image::SetSprite(std::shared_ptr<Sprite> sprite) {
    _sprite = std::move(sprite);
    if (PictureItem* item = PictureItem::Of(Object())) {
        item->OverrideSprite(_sprite);
    }
}

void Image::SetSprite(std::string_view key) {
    SetSprite(Assets().LoadWidgetSprite(key));
}

void Image::SetNativeSize() {
    if (const auto sprite = GetSprite()) {
        Object().SetSize(sprite->Size());
    }
}

void Image::SetFillAmount(float share) {
    // Clamps to the range: -0.5 gives 0 and 1.5 gives 1.
    _fill = share > 0 ? std::min(share, 1.0F) : 0; // 0/0 is empty too
    Present("fill", double{_fill});
}

} // namespace Qingya
