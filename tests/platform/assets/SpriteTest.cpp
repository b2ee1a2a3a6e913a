/*
 * Checks which pixels a sprite hands out for a requested density and how often it reads its
 * encoded bytes to do so. Most sprites here decode a small generated PNG through a reader that
 * counts its calls, so sharing, reducing and reading again can be told apart. Whether the caller
 * still holds earlier pixels matters, since later requests may be served from them.
 */
#include "platform/assets/Sprite.h"

#include "support/platform/TestApplication.h"

#include <QBuffer>
#include <QImage>

#include <atomic>
#include <cmath>

namespace Qingya {
namespace {

constexpr QRgb Red = 0xFFFF0000;
constexpr QRgb Blue = 0xFF0000FF;

// Eight by four pixels over as many canvas units, red on the left and blue on the right, or see-through
// there.
std::string HalvesPng(bool seeThrough) {
    // RGB32 has no alpha, so the opaque PNG is expected to decode without it, while the
    // see-through one keeps its alpha.
    QImage image(8, 4, seeThrough ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    image.fill(Red);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = image.width() / 2; x < image.width(); ++x) {
            image.setPixel(x, y, seeThrough ? 0x800000FF : Blue);
        }
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes.toStdString();
}

class Sprites : public testing::Test {
protected:
    std::shared_ptr<Sprite> Halves(bool seeThrough = false) {
        // The PNG is encoded once and captured, so a read only counts itself and returns the same
        // bytes.
        return std::make_shared<Sprite>("Halves", Vec2{8, 4}, Sprite::NineSlice{},
                                        [this, png = HalvesPng(seeThrough)] {
                                            ++reads;
                                            return png;
                                        });
    }

    Testing::TestApplication app;
    std::atomic<int> reads = 0;
};

TEST_F(Sprites, ComeReducedToTheDensityTheyAreDrawnAt) {
    struct Case {
        float density;
        QSize size;
    };
    // Density scales the stored size and drops the fraction: 0.3 turns 8 by 4 into 2.4 by 1.2,
    // hence 2 by 1. No side falls below one pixel, densities above 1 do not enlarge, and a NaN
    // gives the stored size.
    for (const auto& [density, size] :
         {Case{Sprite::AsStored, {8, 4}}, Case{1, {8, 4}}, Case{4, {8, 4}}, Case{0.5F, {4, 2}},
          Case{0.3F, {2, 1}}, Case{0.01F, {1, 1}}, Case{std::nanf(""), {8, 4}}}) {
        const auto pixels = Halves()->Pixels(density);
        EXPECT_EQ(pixels->size(), size) << density;
        EXPECT_EQ(pixels->format(), QImage::Format_RGB32) << density;
    }
    const auto reduced = Halves()->Pixels(0.5F);
    // At half size the colours still meet between whole pixels, columns 1 and 2, so neither is
    // blended and exact values can be expected.
    EXPECT_EQ(reduced->pixel(0, 0), Red);
    EXPECT_EQ(reduced->pixel(3, 1), Blue);

    const auto seeThrough = Halves(true)->Pixels(0.5F);
    EXPECT_EQ(seeThrough->format(), QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(seeThrough->pixel(3, 1), qPremultiply(0x800000FF));
}

// Like a portrait on two screens at once, or on a window that has been made smaller.
TEST_F(Sprites, SharePixelsOfOneSizeAndReduceThoseDrawnWithoutReadingAgain) {
    const auto sprite = Halves();
    // Keeping this pointer lets the next request share the image and the coarser one be reduced
    // from it without a read.
    const auto half = sprite->Pixels(0.5F);
    EXPECT_EQ(sprite->Pixels(0.5F), half);
    EXPECT_EQ(sprite->Pixels(0.25F)->size(), QSize(2, 1));
    EXPECT_EQ(reads, 1);

    // Finer than anything drawn, so read again, and then the source of what is reduced next.
    const auto whole = sprite->Pixels();
    EXPECT_EQ(whole->size(), QSize(8, 4));
    EXPECT_EQ(sprite->Pixels(2), whole);
    EXPECT_EQ(reads, 2);
    // Nobody keeps this three-pixel-wide image, so it is gone at once: the sprite does not own
    // what it hands out.
    const std::weak_ptr<const QImage> quarter = sprite->Pixels(0.375F);
    EXPECT_EQ(reads, 2);
    EXPECT_TRUE(quarter.expired());
}

TEST_F(Sprites, DecodedAheadServeADrawAtTheirDensityOrACoarserOne) {
    struct Case {
        float ahead;
        float drawn;
        int reads;
    };
    // Pixels decoded ahead can be reduced but not refined, so only half density ahead of a
    // full-density draw costs a second read.
    for (const auto& [ahead, drawn, expectedReads] :
         {Case{0.5F, 0.5F, 1}, Case{1, 0.5F, 1}, Case{0.5F, 1, 2}, Case{Sprite::AsStored, 1, 1}}) {
        reads = 0;
        const auto sprite = Halves();
        // Held until the draw has been checked.
        const auto ticket = sprite->DecodeAhead(ahead);
        EXPECT_EQ(sprite->Pixels(drawn)->width(), drawn < 1 ? 4 : 8) << ahead << " " << drawn;
        EXPECT_EQ(reads, expectedReads) << ahead << " " << drawn;
    }
}

TEST_F(Sprites, KeptInMemoryComeReducedToo) {
    const std::vector<std::uint32_t> rows(8 * 4, Red);
    const auto sprite = Sprite::FromPixels("Kept", 8, rows);
    const auto kept = sprite->Pixels();
    EXPECT_EQ(kept->size(), QSize(8, 4));
    EXPECT_EQ(sprite->Pixels(0.5F)->size(), QSize(4, 2));
    EXPECT_EQ(sprite->Pixels(0.5F)->pixel(1, 1), Red);
    // Asking for reduced pixels in between has not replaced the stored ones.
    EXPECT_EQ(sprite->Pixels(), kept);
}

} // namespace
} // namespace Qingya
