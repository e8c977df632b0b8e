// Icon pictures for screens above 96 dpi: the bitmap images read by the launcher itself, the
// resampling filter, and the picture made of the two.
#include <gtest/gtest.h>

#include <set>

#include "bitmap_icon_fixtures.h"
#include "icons/bitmap_icon_pixels.h"
#include "icons/byte_reader.h"
#include "icons/pixel_resampling.h"
#include "icons/resampling_wide.h"
#include "icons/sized_icon_picture.h"
#include "reference_resampling.h"

namespace tavo {
namespace {

using Argb = std::uint32_t;  // 0xAARRGGBB
using test::Rows;

// A single-image icon file of a bitmap: values are table indexes up to 8 bits, 5-5-5 colours at
// 16, 0xRRGGBB at 24 and 0xAARRGGBB at 32; mask rows hold 1 for transparent.
IconImage bitmapIcon(int bits, const Rows& values, const Rows& mask,
                     const std::vector<Argb>& table = {}, std::uint32_t compression = 0) {
    return test::bitmapIconFile({.bits = bits, .values = values, .mask = mask, .table = table,
                                 .compression = compression});
}

Rows argbRows(const IconPixels& pixels) {
    Rows rows(static_cast<std::size_t>(pixels.height));
    for (int y = 0; y < pixels.height; ++y) {
        for (int x = 0; x < pixels.width; ++x) {
            const std::uint8_t* p = &pixels.bgra[4ull * (y * pixels.width + x)];
            rows[y].push_back(Argb(p[3]) << 24 | Argb(p[2]) << 16 | Argb(p[1]) << 8 | p[0]);
        }
    }
    return rows;
}

constexpr Argb kBlack = 0xFF000000, kWhite = 0xFFFFFFFF, kRed = 0xFFFF0000, kClear = 0;
const Rows kNoMask3x2{{0, 0, 0}, {0, 0, 0}};

struct BitmapCase {
    const char* what;
    IconImage icon;
    Rows expected;
};

TEST(BitmapIconPixels, EachDepthReadsItsColoursAndMask) {
    const BitmapCase cases[] = {
        {"1 bit, padded rows, a masked pixel",
         bitmapIcon(1, {{0, 1, 0}, {1, 0, 1}}, {{0, 0, 1}, {0, 0, 0}}, {kBlack, kWhite}),
         {{kBlack, kWhite, kClear}, {kWhite, kBlack, kWhite}}},
        {"4 bits, an index past the short table is black",
         bitmapIcon(4, {{0, 1, 2}, {15, 2, 1}}, kNoMask3x2, {kRed, kWhite, 0xFF0000FF}),
         {{kRed, kWhite, 0xFF0000FF}, {kBlack, 0xFF0000FF, kWhite}}},
        {"8 bits", bitmapIcon(8, {{1, 0, 1}, {0, 1, 0}}, {{1, 0, 0}, {0, 0, 0}}, {kBlack, kRed}),
         {{kClear, kBlack, kRed}, {kBlack, kRed, kBlack}}},
        {"16 bits, 5-5-5", bitmapIcon(16, {{0x7C00, 0x03E0, 0x001F}, {0x7FFF, 0, 0x4210}}, kNoMask3x2),
         {{kRed, 0xFF00FF00, 0xFF0000FF}, {kWhite, kBlack, 0xFF848484}}},
        {"24 bits", bitmapIcon(24, {{0x123456, 0, 0xFFFFFF}, {1, 2, 3}}, {{0, 1, 0}, {0, 0, 0}}),
         {{0xFF123456, kClear, kWhite}, {0xFF000001, 0xFF000002, 0xFF000003}}},
        {"32 bits keep their alpha, not the mask",
         bitmapIcon(32, {{0x80FF0000, 0, kWhite}, {kBlack, 0x01020304, 0x7F000000}},
                    {{1, 1, 1}, {1, 1, 1}}),
         {{0x80FF0000, 0, kWhite}, {kBlack, 0x01020304, 0x7F000000}}},
        {"32 bits without any alpha take the mask",
         bitmapIcon(32, {{0xFF0000, 0x00FF00, 0x0000FF}, {0, 0, 0}}, {{0, 1, 0}, {0, 0, 1}}),
         {{kRed, 0x0000FF00, 0xFF0000FF}, {kBlack, kBlack, kClear}}},
    };
    for (const BitmapCase& c : cases) {
        std::optional<IconPixels> pixels = bitmapIconPixels(c.icon);
        ASSERT_TRUE(pixels) << c.what;
        EXPECT_EQ(argbRows(*pixels), c.expected) << c.what;
    }
}

TEST(BitmapIconPixels, LeavesToThePlatformWhatItDoesNotRead) {
    const Rows one{{0}};
    IconImage png(22, '\0');
    png += std::string("\x89PNG\r\n\x1a\n", 8) + std::string(40, '\0');
    IconImage cut = bitmapIcon(24, {{1, 2, 3}, {4, 5, 6}}, kNoMask3x2);
    cut.resize(cut.size() - 12 - 1);  // the mask and a byte of the colours
    IconImage oddHeight = bitmapIcon(8, one, one, {kRed});
    oddHeight[30] = 3;
    IconImage wide = bitmapIcon(8, one, one, {kRed});
    wide[27] = 2;  // 513 wide
    wide[26] = 1;
    const std::pair<const char*, IconImage> refused[] = {
        {"png", png},
        {"compressed", bitmapIcon(8, one, one, {kRed}, 1)},
        {"2 bits", bitmapIcon(2, one, one, {kRed})},
        {"colours cut short", cut},
        {"odd height", oddHeight},
        {"wider than 256", wide},
        {"no image", IconImage(22, '\0')},
        {"shorter than a header", IconImage(5, '\0')},
    };
    for (const auto& [what, icon] : refused) EXPECT_FALSE(bitmapIconPixels(icon)) << what;

    IconImage noMask = bitmapIcon(24, {{1, 2, 3}, {4, 5, 6}}, {});  // the mask is missing
    ASSERT_TRUE(bitmapIconPixels(noMask));
    EXPECT_EQ(argbRows(*bitmapIconPixels(noMask))[0][0], 0xFF000001);
}

IconPixels plain(int width, int height, Argb colour) {
    IconPixels pixels{width, height, {}};
    for (int i = 0; i < width * height; ++i) {
        pixels.bgra.insert(pixels.bgra.end(),
                           {std::uint8_t(colour), std::uint8_t(colour >> 8),
                            std::uint8_t(colour >> 16), std::uint8_t(colour >> 24)});
    }
    return pixels;
}

TEST(Resampling, APlainPictureStaysPlainAtEverySize) {
    const std::pair<int, int> sizes[] = {{48, 72}, {256, 72}, {256, 96}, {5, 3}, {1, 7}, {48, 49}};
    for (auto [from, to] : sizes) {
        for (Argb colour : {kRed, 0x80336699u, kClear}) {
            IconPixels out = resampled(plain(from, from, colour), to, to);
            EXPECT_EQ(argbRows(out), Rows(to, std::vector<std::uint32_t>(to, colour)))
                << from << " to " << to << " of " << std::hex << colour;
        }
    }
}

TEST(Resampling, TheSameSizeGivesThePictureBack) {
    IconPixels picture{7, 5, {}};
    for (int i = 0; i < 7 * 5 * 4; ++i) picture.bgra.push_back(std::uint8_t(i % 4 == 3 ? 255 : i * 37));
    EXPECT_EQ(resampled(picture, 7, 5).bgra, picture.bgra);
}

TEST(Resampling, ShrinkingAveragesAndGrowingBlends) {
    // Black and white columns shrunk to one pixel: the mean grey.
    IconPixels stripes{2, 2, {}};
    for (Argb c : {kBlack, kWhite, kBlack, kWhite}) {
        stripes.bgra.insert(stripes.bgra.end(), {std::uint8_t(c), std::uint8_t(c >> 8),
                                                 std::uint8_t(c >> 16), 0xFF});
    }
    EXPECT_EQ(argbRows(resampled(stripes, 1, 1))[0][0], 0xFF808080);

    // Left half black, right half white grown by half: greys between them, as a plain stretch
    // would not give.
    IconPixels halves = plain(48, 48, kBlack);
    for (int y = 0; y < 48; ++y) {
        for (int x = 24; x < 48; ++x) std::fill_n(&halves.bgra[4 * (48 * y + x)], 3, 0xFF);
    }
    const Rows grown = argbRows(resampled(halves, 72, 72));
    const std::set<std::uint32_t> greys(grown[36].begin(), grown[36].end());
    EXPECT_GT(greys.size(), 2u);
}

// A red disc on transparent black: where its edge meets the transparent pixels it grows
// fainter but stays red, instead of darkening towards a black that nobody sees.
TEST(Resampling, TransparentPixelsLendNoColourToTheEdges) {
    IconPixels disc = plain(48, 48, kClear);
    for (int y = 0; y < 48; ++y) {
        for (int x = 0; x < 48; ++x) {
            if ((x - 24) * (x - 24) + (y - 24) * (y - 24) > 18 * 18) continue;
            disc.bgra[4 * (48 * y + x) + 2] = 0xFF;
            disc.bgra[4 * (48 * y + x) + 3] = 0xFF;
        }
    }
    for (int side : {100, 30}) {
        int faint = 0;
        for (const auto& row : argbRows(resampled(disc, side, side))) {
            for (Argb pixel : row) {
                const std::uint32_t alpha = pixel >> 24;
                if (alpha < 16) continue;
                faint += alpha < 240;
                EXPECT_EQ(pixel & 0xFFFFFF, 0xFF0000u) << side << std::hex << " " << pixel;
            }
        }
        EXPECT_GT(faint, 0) << side;  // the edge is smooth
    }
}

// A picture of every colour and alpha, sharp steps among them, in a fixed pattern.
IconPixels patterned(int width, int height) {
    IconPixels pixels{width, height, {}};
    std::uint32_t state = 12345;
    for (int i = 0; i < width * height; ++i) {
        state = state * 1103515245u + 12345u;
        const std::uint8_t alpha = (state >> 28) < 3 ? 0 : (state >> 28) < 8 ? 255 : state >> 9;
        pixels.bgra.insert(pixels.bgra.end(), {std::uint8_t(state >> 16), std::uint8_t(state >> 8),
                                               std::uint8_t(state >> 24), alpha});
    }
    return pixels;
}

struct ResampleCase {
    int fromWidth, fromHeight, width, height;
};
const ResampleCase kResampleCases[] = {{256, 256, 60, 60}, {256, 256, 72, 72}, {194, 313, 60, 97},
                                       {313, 194, 97, 60}, {48, 48, 60, 60},   {48, 48, 144, 144},
                                       {7, 300, 3, 41},    {300, 7, 41, 3},    {1, 1, 5, 5},
                                       {5, 3, 1, 1},       {33, 17, 17, 33}};

// The filter as it is made fast (rows made as they are first needed and kept in a ring, taps
// four at a time over a padded row, pixels widened in vector registers) draws what the plain
// filter draws, to a step of rounding, for pictures taller and wider than square, shrunk and
// grown.
TEST(Resampling, TheFastFilterDrawsWhatThePlainFilterDraws) {
    for (const ResampleCase& c : kResampleCases) {
        const IconPixels picture = patterned(c.fromWidth, c.fromHeight);
        EXPECT_LE(test::largestDifference(resampled(picture, c.width, c.height),
                                          test::referenceResampled(picture, c.width, c.height)),
                  1)
            << c.fromWidth << "x" << c.fromHeight << " to " << c.width << "x" << c.height;
    }
}

// The passes in 256-bit registers add what the 128-bit ones add, in the same order: the same
// pictures bit for bit, for the cases above, the sides the grid asks for from 256 pixels, and
// odd widths whose last pixel the wide rows take on their own.
TEST(Resampling, WideRegistersDrawTheSamePicturesBitForBit) {
    if (!hasWideVectors()) GTEST_SKIP() << "the processor has no 256-bit registers";
    std::vector<ResampleCase> cases(std::begin(kResampleCases), std::end(kResampleCases));
    for (const int side : {60, 72, 96, 120, 255}) cases.push_back({256, 256, side, side});
    for (const int width : {1, 3, 5, 63, 65}) cases.push_back({129, 71, width, 9});
    for (const ResampleCase& c : cases) {
        const IconPixels picture = patterned(c.fromWidth, c.fromHeight);
        EXPECT_EQ(resampled(picture, c.width, c.height, VectorWidth::k256).bgra,
                  resampled(picture, c.width, c.height, VectorWidth::k128).bgra)
            << c.fromWidth << "x" << c.fromHeight << " to " << c.width << "x" << c.height;
    }
}

TEST(Resampling, NothingToResampleGivesNoPixels) {
    EXPECT_TRUE(resampled(IconPixels{}, 4, 4).bgra.empty());
    EXPECT_TRUE(resampled(plain(2, 2, kRed), 0, 4).bgra.empty());
    IconPixels short_{2, 2, std::vector<std::uint8_t>(15)};
    EXPECT_TRUE(resampled(short_, 4, 4).bgra.empty());
}

TEST(SizedIconPicture, MakesTheAskedSideFromBitmapsAndAsksTheDecoderForTheRest) {
    const Rows blue(32, std::vector<std::uint32_t>(32, 0xFF0000FF));
    const IconImage icon32 = bitmapIcon(32, blue, {});
    int asked = 0;
    const IconPixels red16 = plain(16, 16, kRed);
    IconDecoder decoder = [&](const IconImage&) {
        ++asked;
        return &red16;
    };
    // At 48 and below, and at the image's own side, the icon is kept byte for byte.
    for (int pixels : {0, 16, 48}) EXPECT_EQ(sizedIconPicture(icon32, pixels, decoder), icon32);
    const IconImage icon72 = sizedIconPicture(icon32, 72, decoder);
    EXPECT_TRUE(isBitmapIconOfSide(icon72, 72));
    EXPECT_EQ(argbRows(*bitmapIconPixels(icon72)), Rows(72, std::vector<std::uint32_t>(72, 0xFF0000FF)));
    EXPECT_EQ(sizedIconPicture(icon72, 72, decoder), icon72);
    EXPECT_TRUE(isBitmapIconOfSide(sizedIconPicture(icon32, 1000, decoder), 256));
    EXPECT_EQ(asked, 0);

    IconImage png(22, '\0');
    png += std::string("\x89PNG\r\n\x1a\n", 8);
    const IconImage fromPng = sizedIconPicture(png, 96, decoder);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(argbRows(*bitmapIconPixels(fromPng)), Rows(96, std::vector<std::uint32_t>(96, kRed)));
    // What nothing decodes is left for the grid as it was.
    EXPECT_EQ(sizedIconPicture(png, 96, [](const IconImage&) { return nullptr; }), png);
    EXPECT_EQ(sizedIconPicture(png, 96, {}), png);
}

}  // namespace
}  // namespace tavo
