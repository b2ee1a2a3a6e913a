#include "platform/assets/Sprite.h"

#include "platform/core/Application.h"
#include "platform/core/Log.h"

#include <QImage>
#include <QThreadPool>

#include <algorithm>
#include <cmath>

namespace Qingya {
namespace {

constexpr int ConcurrentDecodes = 3;

// Only the two formats that are expected, since the bytes may come from anywhere. A picture without
// transparency stays opaque: it needs no second copy to convert into, and the renderer then knows that
// nothing behind it shows.
QImage DecodePicture(std::string_view bytes) {
    const QByteArrayView data(bytes.data(), std::ssize(bytes));
    const QImage decoded = QImage::fromData(data, bytes.starts_with("\x89PNG") ? "PNG" : "JPEG");
    return decoded.convertToFormat(decoded.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                             : QImage::Format_RGB32);
}

QImage Reduced(const QImage& pixels, int width, int height) {
    return pixels.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// Each picture being decoded holds its file and its pixels at once, so a few threads at a time decode the
// pictures of a screen side by side without all of them being in memory twice. The game owns them, and
// waits for the decodings under way when it ends, while the toolkit is still whole around them.
struct PictureDecoders {
    PictureDecoders() { Threads.setMaxThreadCount(ConcurrentDecodes); }
    QThreadPool Threads;
};

} // namespace

std::shared_ptr<Sprite> Sprite::FromEncoded(std::string name, std::string_view bytes) {
    return FromImage(std::move(name), DecodePicture(bytes));
}

std::shared_ptr<Sprite> Sprite::FromPixels(std::string name, int width,
                                           std::span<const std::uint32_t> pixels) {
    const int height = width > 0 ? static_cast<int>(pixels.size()) / width : 0;
    const QImage borrowed(reinterpret_cast<const uchar*>(pixels.data()), width, height,
                          QImage::Format_ARGB32);
    return FromImage(std::move(name), borrowed.convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

std::shared_ptr<Sprite> Sprite::FromImage(std::string name, QImage image) {
    if (image.isNull()) {
        return nullptr;
    }
    auto sprite = std::make_shared<Sprite>(
        std::move(name), Vec2{static_cast<float>(image.width()), static_cast<float>(image.height())});
    sprite->_stored = {image.width(), image.height()};
    sprite->_kept = sprite->Remember(std::make_shared<const QImage>(std::move(image)));
    return sprite;
}

Sprite::Sprite(std::string name, Vec2 size, NineSlice border, std::function<std::string()> readEncoded)
    : Asset(std::move(name)), _size(size), _border(border), _readEncoded(std::move(readEncoded)) {}

Sprite::Dimensions Sprite::SizeAt(Dimensions stored, Vec2 extent, float density) {
    if (!(density > 0) || !(extent.x > 0) || !(extent.y > 0)) {
        return stored;
    }
    const auto axis = [density](int pixels, float units) {
        const double wanted = std::round(static_cast<double>(units) * density);
        return wanted >= pixels ? pixels : std::max(1, static_cast<int>(wanted));
    };
    return {axis(stored.Width, extent.x), axis(stored.Height, extent.y)};
}

Sprite::Decoded Sprite::Decode(const std::function<std::string()>& read, Vec2 extent, float density) {
    const QImage stored = DecodePicture(read());
    if (stored.isNull()) {
        return {};
    }
    const Dimensions storedSize{stored.width(), stored.height()};
    const Dimensions size = SizeAt(storedSize, extent, density);
    return {storedSize, std::make_shared<const QImage>(
                            size == storedSize ? stored : Reduced(stored, size.Width, size.Height))};
}

std::shared_ptr<const QImage> Sprite::FromDrawn(float density) const {
    const Dimensions size = SizeAt(_stored, _size, density);
    std::shared_ptr<const QImage> finer; // the smallest of them, which is the quickest to reduce
    for (const auto& [drawnSize, drawn] : _drawn) {
        auto pixels = drawn.lock();
        if (pixels && drawnSize == size) {
            return pixels;
        }
        if (pixels && drawnSize.Width >= size.Width && drawnSize.Height >= size.Height &&
            (!finer || pixels->width() < finer->width())) {
            finer = std::move(pixels);
        }
    }
    return finer ? Remember(std::make_shared<const QImage>(Reduced(*finer, size.Width, size.Height)))
                 : nullptr;
}

std::shared_ptr<const QImage> Sprite::Remember(std::shared_ptr<const QImage> pixels) const {
    std::erase_if(_drawn, [](const Drawn& drawn) { return drawn.Pixels.expired(); });
    _drawn.push_back({{pixels->width(), pixels->height()}, pixels});
    return pixels;
}

std::shared_ptr<const QImage> Sprite::Pixels(float density) const {
    static const auto nothing = std::make_shared<const QImage>();
    if (_undecodable) {
        return nothing;
    }
    if (auto drawn = FromDrawn(density)) {
        return drawn;
    }
    if (!_readEncoded) {
        return nothing;
    }
    // A failure on a worker thread comes back through the future, to be logged on the game's own.
    std::shared_ptr<Decoding> ahead = std::exchange(_ahead, {}).lock();
    while (true) {
        Decoded decoded;
        Log::Guarded([&] { decoded = ahead ? ahead->Result.get() : Decode(_readEncoded, _size, density); });
        if (!decoded.Pixels) {
            _undecodable = true;
            Log::Error("The picture '{}' cannot be decoded.", Name());
            return nothing;
        }
        _stored = decoded.Stored;
        const auto held = Remember(std::move(decoded.Pixels)); // while it is looked for, or reduced
        if (auto drawn = FromDrawn(density)) {
            return drawn;
        }
        ahead.reset(); // It was decoded for a coarser density.
    }
}

std::shared_ptr<const void> Sprite::DecodeAhead(float density) const {
    if (_kept || !_readEncoded || _undecodable) {
        return nullptr;
    }
    // Whoever draws them now may let go of them before the next draw, as a screen that closes under the one
    // that opens with the same picture does, and they would then be decoded again on the game's thread.
    if (auto drawn = FromDrawn(density)) {
        return drawn;
    }
    if (auto ahead = _ahead.lock()) {
        return ahead;
    }
    // The work holds a copy of the reader, not the sprite, which may be gone before it ends.
    auto decode = std::make_shared<std::packaged_task<Decoded()>>(
        [read = _readEncoded, extent = _size, density] { return Decode(read, extent, density); });
    auto ahead = std::make_shared<Decoding>(Decoding{decode->get_future()});
    _ahead = ahead;
    Global<PictureDecoders>().Threads.start([decode] { (*decode)(); });
    return ahead;
}

std::shared_ptr<Sprite> SpriteAtlas::GetSprite(std::string_view name) const {
    const auto found = std::ranges::find(_sprites, name, &Sprite::Name);
    return found == _sprites.end() ? nullptr : *found;
}

std::string SpriteKey(std::string_view atlasName, std::string_view spriteName) {
    return fmt::format("{}[{}]", atlasName, spriteName);
}

} // namespace Qingya
