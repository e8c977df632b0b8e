// Icon files made from pixels: the layout the icon decoders read, rows bottom to top and the
// mask after them.
#include <gtest/gtest.h>

#include "icons/byte_reader.h"
#include "icons/pixel_icon_file.h"

namespace tavo {
namespace {

ByteReader readerOf(const IconImage& icon) {
    return ByteReader({reinterpret_cast<const std::uint8_t*>(icon.data()), icon.size()});
}

// A 3 × 3 picture whose pixel (x, y) is B = x, G = y, R = 9, with the centre transparent.
IconPixels threeByThree() {
    IconPixels pixels{3, 3, {}};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            std::uint8_t alpha = x == 1 && y == 1 ? 0 : 255;
            pixels.bgra.insert(pixels.bgra.end(), {static_cast<std::uint8_t>(x),
                                                   static_cast<std::uint8_t>(y), 9, alpha});
        }
    }
    return pixels;
}

TEST(PixelIconFile, IsASingle32BitBitmapWithRowsBottomUpAndTheMaskAfterThem) {
    IconImage icon = pixelIconFile(threeByThree());
    const std::uint32_t imageBytes = 40 + 3 * 3 * 4 + 3 * 4;  // mask rows padded to 4 bytes
    ASSERT_EQ(icon.size(), 22 + imageBytes);
    ByteReader r = readerOf(icon);
    EXPECT_EQ(r.u16(2), 1);
    EXPECT_EQ(r.u16(4), 1);
    EXPECT_EQ(r.u8(6), 3);
    EXPECT_EQ(r.u8(7), 3);
    EXPECT_EQ(r.u16(10), 1);
    EXPECT_EQ(r.u16(12), 32);
    EXPECT_EQ(r.u32(14), imageBytes);
    EXPECT_EQ(r.u32(18), 22u);
    EXPECT_EQ(r.u32(22), 40u);
    EXPECT_EQ(r.u32(26), 3u);
    EXPECT_EQ(r.u32(30), 6u);  // the mask's rows counted too
    EXPECT_EQ(r.u16(36), 32);
    // The first stored row is the picture's bottom row (y = 2); its middle pixel is x = 1.
    const std::uint64_t colours = 22 + 40;
    EXPECT_EQ(r.u8(colours + 4), 1);
    EXPECT_EQ(r.u8(colours + 5), 2);
    EXPECT_EQ(r.u8(colours + 6), 9);
    // The mask: only the centre is transparent, in the middle stored row.
    const std::uint64_t mask = colours + 3 * 3 * 4;
    EXPECT_EQ(r.u8(mask), 0);
    EXPECT_EQ(r.u8(mask + 4), 0x40);
    EXPECT_EQ(r.u8(mask + 8), 0);

    EXPECT_TRUE(isBitmapIconOfSide(icon, 3));
    EXPECT_FALSE(isBitmapIconOfSide(icon, 4));
    EXPECT_FALSE(isPngIcon(icon));
}

TEST(PixelIconFile, Sides256AndBeyond) {
    IconPixels big{256, 256, std::vector<std::uint8_t>(256 * 256 * 4, 0xFF)};
    IconImage icon = pixelIconFile(big);
    EXPECT_EQ(readerOf(icon).u8(6), 0);  // 256 is written as 0
    EXPECT_TRUE(isBitmapIconOfSide(icon, 256));

    EXPECT_TRUE(pixelIconFile({0, 0, {}}).empty());
    EXPECT_TRUE(pixelIconFile({2, 1, std::vector<std::uint8_t>(2 * 1 * 4)}).empty());
    EXPECT_TRUE(pixelIconFile({257, 257, std::vector<std::uint8_t>(257 * 257 * 4)}).empty());
    EXPECT_TRUE(pixelIconFile({4, 4, std::vector<std::uint8_t>(4 * 4 * 4 - 1)}).empty());
}

TEST(PixelIconFile, PngAndShortIconsAreToldApart) {
    IconImage png(22, '\0');
    png += std::string("\x89PNG\r\n\x1a\n", 8);
    EXPECT_TRUE(isPngIcon(png));
    EXPECT_FALSE(isBitmapIconOfSide(png, 48));
    EXPECT_FALSE(isPngIcon(IconImage(25, '\0')));
    EXPECT_FALSE(isBitmapIconOfSide(IconImage(10, '\0'), 0));
}

}  // namespace
}  // namespace tavo
