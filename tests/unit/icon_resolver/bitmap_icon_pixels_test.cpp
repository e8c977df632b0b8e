// Where the colours of a bitmap image begin: after a colour table of the header's count at every
// depth, and after the bit-field masks. A table before 24-bit colours once shifted them, so a
// red icon came out blue with holes at 150%.
#include <gtest/gtest.h>

#include "bitmap_icon_fixtures.h"
#include "icons/bitmap_icon_pixels.h"

namespace tavo {
namespace {

using test::BitmapIconParts;
using test::Rows;

constexpr std::uint32_t kRed = 0xFFFF0000, kGreen = 0xFF00FF00, kBlue = 0xFF0000FF;
constexpr std::uint32_t kClear = 0;

// Pixels as 0xAARRGGBB, top to bottom.
Rows argbRows(const IconPixels& pixels) {
    Rows rows(static_cast<std::size_t>(pixels.height));
    for (int y = 0; y < pixels.height; ++y) {
        for (int x = 0; x < pixels.width; ++x) {
            const std::uint8_t* p = &pixels.bgra[4ull * (y * pixels.width + x)];
            rows[y].push_back(std::uint32_t(p[3]) << 24 | std::uint32_t(p[2]) << 16 |
                              std::uint32_t(p[1]) << 8 | p[0]);
        }
    }
    return rows;
}

BitmapIconParts parts(int bits, Rows values, std::vector<std::uint32_t> table = {}) {
    return {.bits = bits, .values = values, .mask = Rows(values.size(),
            std::vector<std::uint32_t>(values[0].size(), 0)), .table = std::move(table)};
}

TEST(BitmapIconPixels, ColoursFollowTheTableAndTheMasksAtEveryDepth) {
    const Rows red3x2(2, std::vector<std::uint32_t>(3, 0xFF0000));
    BitmapIconParts masked24 = parts(24, red3x2, {0x123456});
    masked24.mask = {{0, 1, 0}, {0, 0, 0}};
    BitmapIconParts fields565 = parts(16, {{0xF800, 0x07E0, 0x001F}, {0xFFFF, 0x8410, 0}});
    fields565.compression = 3;
    fields565.fieldMasks = {0xF800, 0x07E0, 0x001F};
    BitmapIconParts fields565Table = fields565;
    fields565Table.table = {0x123456, 0x654321};
    BitmapIconParts fields32 = parts(32, {{0x80FF0000, 0x8000FF00, 0x800000FF}});
    fields32.compression = 3;
    fields32.fieldMasks = {0xFF0000, 0xFF00, 0xFF};
    BitmapIconParts manyUsed = parts(8, {{0, 1, 0}}, std::vector<std::uint32_t>(256, 0xFF));
    manyUsed.table[1] = 0xFF00;
    manyUsed.clrUsed = 1000;  // the table holds at most 256
    BitmapIconParts fullTable = parts(4, {{0, 15, 3}}, std::vector<std::uint32_t>(16, 0xFF0000));
    fullTable.table[15] = 0xFF;
    fullTable.clrUsed = 0;  // 0 below 16 bits: every colour of the depth

    const std::pair<const char*, BitmapIconParts> cases[] = {
        {"24 bits after a one-entry table", parts(24, red3x2, {0x0000FF})},
        {"24 bits after a table, masked", masked24},
        {"32 bits after a three-entry table",
         parts(32, Rows(2, std::vector<std::uint32_t>(3, 0xFFFF0000)), {1, 2, 3})},
        {"16 bits 5-5-5 after a table", parts(16, Rows(2, std::vector<std::uint32_t>(3, 0x7C00)),
                                              {0x00FF00})},
        {"32 bits in fields", fields32},
        {"8 bits, a count above 256", manyUsed},
        {"4 bits, a count of 0", fullTable},
    };
    const Rows expected[] = {
        Rows(2, std::vector<std::uint32_t>(3, kRed)),
        {{kRed, kClear, kRed}, {kRed, kRed, kRed}},
        Rows(2, std::vector<std::uint32_t>(3, kRed)),
        Rows(2, std::vector<std::uint32_t>(3, kRed)),
        {{0x80FF0000, 0x8000FF00, 0x800000FF}},
        {{kBlue, kGreen, kBlue}},
        {{kRed, kBlue, kRed}},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const std::optional<IconPixels> pixels = bitmapIconPixels(test::bitmapIconFile(cases[i].second));
        ASSERT_TRUE(pixels) << cases[i].first;
        EXPECT_EQ(argbRows(*pixels), expected[i]) << cases[i].first;
    }
    // Left to the platform, which draws them its own way: 16-bit bit fields, top-down rows.
    BitmapIconParts topDown = parts(24, red3x2);
    topDown.topDown = true;
    for (const BitmapIconParts& left : {fields565, fields565Table, topDown}) {
        EXPECT_FALSE(bitmapIconPixels(test::bitmapIconFile(left)));
    }
}

}  // namespace
}  // namespace tavo
