#pragma once

#include "platform/assets/Asset.h"
#include "platform/core/Geometry.h"

#include <array>
#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

class QImage;

namespace Qingya {

// A picture. Its pixels are decoded when something draws it, or ahead of that on a worker thread, and freed
// when the last drawer lets go of them, so that a picture costs little while it is not on screen. A sprite
// made from pixels in memory has nothing to decode them from again, and keeps them.
class Sprite final : public Asset {
public:
    // Left, top, right and bottom, in canvas units: the edges that do not stretch.
    using NineSlice = std::array<float, 4>;

    // A downloaded PNG or JPEG, one canvas unit a pixel; null when the bytes are neither.
    static std::shared_ptr<Sprite> FromEncoded(std::string name, std::string_view bytes);
    // Rows of 0xAARRGGBB from the top down, one canvas unit a pixel.
    static std::shared_ptr<Sprite> FromPixels(std::string name, int width,
                                              std::span<const std::uint32_t> pixels);

    // Without a reader the sprite has a size and nothing to draw.
    Sprite(std::string name, Vec2 size, NineSlice border = {}, std::function<std::string()> readEncoded = {});

    Vec2 Size() const { return _size; }
    const NineSlice& Border() const { return _border; }

    // Drawing code asks for pixels at a density, in device pixels a canvas unit, and gets the picture as it
    // is stored, or smoothly reduced to that density where it is stored finer. The renderer then copies a
    // picture shown at its own size pixel for pixel instead of filtering it on every frame, and holds a
    // quarter of the memory on a screen that shows the canvas at half size.
    static constexpr float AsStored = 0;

    // For the engine's drawing code, which holds them for as long as it draws them: premultiplied, or opaque
    // for a picture without transparency, and an empty picture after a failure to decode, which is logged
    // once. It waits for a decoding that is under way. Everyone asking for one size shares the same pixels.
    std::shared_ptr<const QImage> Pixels(float density = AsStored) const;

    // Starts decoding on a worker thread, so that the first draw finds the pixels ready instead of decoding
    // them one picture after the other. The pixels wait for that draw only while the returned ticket is held.
    // Nothing starts once they are there or on their way: then the ticket holds them, or shares the decoding.
    // It is null for a sprite that keeps its pixels or has none.
    [[nodiscard]] std::shared_ptr<const void> DecodeAhead(float density = AsStored) const;

private:
    struct Dimensions {
        int Width = 0;
        int Height = 0;
        bool operator==(const Dimensions&) const = default;
    };
    struct Decoded {
        Dimensions Stored;
        std::shared_ptr<const QImage> Pixels; // null when the bytes are not a picture
    };
    // What a decoding ahead leaves for the first draw.
    struct Decoding {
        std::future<Decoded> Result;
    };
    // Pixels that something draws, as stored or reduced.
    struct Drawn {
        Dimensions Size;
        std::weak_ptr<const QImage> Pixels;
    };

    static std::shared_ptr<Sprite> FromImage(std::string name, QImage image);
    static Dimensions SizeAt(Dimensions stored, Vec2 extent, float density);
    static Decoded Decode(const std::function<std::string()>& read, Vec2 extent, float density);

    // Null unless pixels for that density are drawn somewhere, or finer ones that can be reduced to it;
    // always null before the first decoding, when nothing is drawn.
    std::shared_ptr<const QImage> FromDrawn(float density) const;
    std::shared_ptr<const QImage> Remember(std::shared_ptr<const QImage> pixels) const;

    Vec2 _size;
    NineSlice _border;
    std::function<std::string()> _readEncoded;
    std::shared_ptr<const QImage> _kept;
    mutable Dimensions _stored; // known from the first decoding on
    mutable std::vector<Drawn> _drawn;
    mutable std::weak_ptr<Decoding> _ahead;
    mutable bool _undecodable = false;
};

// The sprites of one folder. Holding the atlas keeps their sizes and borders, not their pixels.
class SpriteAtlas final : public Asset {
public:
    SpriteAtlas(std::string name, std::vector<std::shared_ptr<Sprite>> sprites)
        : Asset(std::move(name)), _sprites(std::move(sprites)) {}

    // Null when the atlas has no such sprite.
    std::shared_ptr<Sprite> GetSprite(std::string_view name) const;

private:
    std::vector<std::shared_ptr<Sprite>> _sprites;
};

// "CommonAtlas" and "Star" give "CommonAtlas[Star]".
std::string SpriteKey(std::string_view atlasName, std::string_view spriteName);

} // namespace Qingya
