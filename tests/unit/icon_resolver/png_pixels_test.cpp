// The launcher's PNG decoder over the streams make_png_fixtures.py writes: every filter type,
// colour type and depth it reads, odd widths, Adam7 and data split across chunks give exactly
// the samples the script encoded; the forms left to the platform and damaged streams give
// nothing, and no cut or changed byte of a sound stream makes it read out of bounds.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "icons/png_pixels.h"

namespace tavo {
namespace {

const std::string kFixtures = TAVO_BINARY_DIR "/fixtures/png/";
constexpr std::uint32_t kLargestSide = 1024;

std::vector<std::uint8_t> fileBytes(const std::string& name) {
    std::ifstream in(kFixtures + name, std::ios::binary);
    EXPECT_TRUE(in) << name;
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

struct FixtureCase {
    std::string name;
    bool decodes = false;
    int width = 0;
    int height = 0;
};

std::vector<FixtureCase> fixtureCases() {
    std::ifstream in(kFixtures + "cases.txt");
    std::vector<FixtureCase> cases;
    for (std::string line; std::getline(in, line);) {
        std::istringstream fields(line);
        FixtureCase c;
        std::string width;
        fields >> c.name >> width;
        c.decodes = width != "refused";
        if (c.decodes) {
            c.width = std::stoi(width);
            fields >> c.height;
        }
        cases.push_back(c);
    }
    return cases;
}

// Each fixture decoded afresh, and all of them one after another into the same buffers, as a
// scaler decodes its images: what an image before left in them never shows.
TEST(PngPixels, FixturesDecodeToTheirSamplesOrNothing) {
    const std::vector<FixtureCase> cases = fixtureCases();
    ASSERT_GT(cases.size(), 40u);
    IconPixels reused;
    std::vector<std::uint8_t> inflated;
    for (const FixtureCase& c : cases) {
        const std::vector<std::uint8_t> png = fileBytes(c.name + ".png");
        const std::optional<IconPixels> pixels = pngPixels(png, kLargestSide);
        const bool intoReused = pngPixelsInto(png, kLargestSide, reused, inflated);
        EXPECT_EQ(intoReused, c.decodes) << c.name;
        if (!c.decodes) {
            EXPECT_FALSE(pixels) << c.name;
            continue;
        }
        ASSERT_TRUE(pixels) << c.name;
        EXPECT_EQ(pixels->width, c.width) << c.name;
        EXPECT_EQ(pixels->height, c.height) << c.name;
        const std::vector<std::uint8_t> expected = fileBytes(c.name + ".bgra");
        EXPECT_EQ(pixels->bgra, expected) << c.name;
        EXPECT_EQ(reused.width, c.width) << c.name;
        EXPECT_EQ(reused.height, c.height) << c.name;
        EXPECT_EQ(reused.bgra, expected) << c.name;
    }
}

TEST(PngPixels, SidesAreHeldToTheLimitGiven) {
    const std::vector<std::uint8_t> png = fileBytes("rgba_mixed_odd.png");  // 13 x 11
    EXPECT_TRUE(pngPixels(png, 13));
    EXPECT_FALSE(pngPixels(png, 12));
}

// Where each chunk's type lies in a sound stream: the signature, then length, type, data, CRC.
std::vector<std::size_t> chunkTypeOffsets(const std::vector<std::uint8_t>& png) {
    std::vector<std::size_t> offsets;
    for (std::size_t at = 8; at + 12 <= png.size();) {
        offsets.push_back(at + 4);
        at += 12 + (std::size_t{png[at]} << 24 | std::size_t{png[at + 1]} << 16 |
                    std::size_t{png[at + 2]} << 8 | png[at + 3]);
    }
    return offsets;
}

// Every stream cut short lacks its end and is refused. A stream with one byte changed is refused
// or, when the byte lies in a chunk stepped over unread, decodes to the same picture: the CRCs
// and the stream's checksum let no change through to the pixels. Only a changed type may turn
// tRNS into a chunk stepped over, and so change the alpha without changing the size.
TEST(PngPixels, CutOrChangedStreamsAreReadWithinTheirBytes) {
    for (const char* name : {"rgba_mixed_odd", "adam7_palette4", "split_data", "ancillary_chunks"}) {
        const std::vector<std::uint8_t> png = fileBytes(std::string(name) + ".png");
        const std::optional<IconPixels> sound = pngPixels(png, kLargestSide);
        ASSERT_TRUE(sound) << name;
        const std::vector<std::size_t> types = chunkTypeOffsets(png);
        const auto inType = [&](std::size_t at) {
            return std::any_of(types.begin(), types.end(),
                               [&](std::size_t type) { return at >= type && at < type + 4; });
        };
        for (std::size_t length = 0; length < png.size(); ++length) {
            const std::vector<std::uint8_t> cut(png.begin(), png.begin() + length);
            EXPECT_FALSE(pngPixels(cut, kLargestSide)) << name << " cut to " << length;
        }
        for (std::size_t at = 0; at < png.size(); ++at) {
            for (std::uint8_t flip : {0x01, 0x80, 0xFF}) {
                std::vector<std::uint8_t> changed = png;
                changed[at] ^= flip;
                const std::optional<IconPixels> pixels = pngPixels(changed, kLargestSide);
                if (!pixels) continue;
                if (inType(at)) {
                    EXPECT_EQ(pixels->bgra.size(), sound->bgra.size()) << name << " at " << at;
                } else {
                    EXPECT_EQ(pixels->bgra, sound->bgra) << name << " changed at " << at;
                }
            }
        }
    }
}

}  // namespace
}  // namespace tavo
