// Cutting icon files into single-image files, and the choice of the image the grid shows.
#include <gtest/gtest.h>

#include "icon_fixtures.h"
#include "icons/icon_choice.h"

namespace tavo {
namespace {

using test::icon;
using test::iconFile;
using test::TestIcon;

struct ChoiceCase {
    const char* what;
    std::vector<TestIcon> icons;
    std::size_t chosen;
    int pauses;  // entries walked without ending the walk
};

class IconChoice : public testing::TestWithParam<ChoiceCase> {};

// The choice at 48 pixels, and at any smaller size, which gets the 48-pixel picture.
TEST_P(IconChoice, PicksByWidthAndDepthAndPausesAfterEachEntryThatGoesOn) {
    const ChoiceCase& c = GetParam();
    Bytes file = iconFile(c.icons);
    std::vector<IconEntry> entries = iconEntries(file);
    for (int pixels : {48, 32, 0}) {
        int pauses = 0;
        EXPECT_EQ(chooseIconEntry(entries, pixels, [&] { ++pauses; }), c.chosen) << pixels;
        EXPECT_EQ(pauses, c.pauses) << pixels;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, IconChoice,
    testing::Values(
        ChoiceCase{"first 48 of 32 bits, not first", {icon(16, 32), icon(32, 32), icon(48, 32),
                                                      icon(48, 24)}, 3, 2},
        ChoiceCase{"48 of 32 bits beats earlier 48s", {icon(48, 24), icon(48, 8), icon(48, 32)},
                   3, 2},
        ChoiceCase{"the first of two 48s of 32 bits", {icon(48, 32, 1), icon(48, 32, 2)}, 1, 0},
        ChoiceCase{"last 48 of fewer bits", {icon(48, 8), icon(48, 24), icon(32, 32)}, 2, 3},
        ChoiceCase{"a 48 of 1 bit does not count", {icon(48, 1), icon(32, 4)}, 2, 2},
        ChoiceCase{"last 32, while no 48 is seen", {icon(32, 24), icon(32, 32), icon(16, 32)}, 2,
                   3},
        ChoiceCase{"32s after a 48 are ignored", {icon(32, 32), icon(48, 16), icon(32, 32)}, 2, 3},
        ChoiceCase{"48 over a 32 seen before", {icon(32, 32), icon(48, 4)}, 2, 2},
        ChoiceCase{"256 (width 0) only as the first", {icon(16, 32), icon(0, 32)}, 1, 2},
        ChoiceCase{"256 first", {icon(0, 32), icon(64, 32)}, 1, 2},
        ChoiceCase{"height is not looked at", {TestIcon{48, 16, 1, 32, {1}}, icon(32, 32)}, 1, 0},
        ChoiceCase{"cursor hot spots in the depth field", {TestIcon{32, 32, 5, 7, {1}},
                                                           TestIcon{48, 48, 3, 3, {2}}}, 1, 2}),
    [](const testing::TestParamInfo<ChoiceCase>& info) { return std::to_string(info.index); });

struct SizedChoiceCase {
    const char* what;
    std::vector<TestIcon> icons;
    int pixels;
    std::size_t chosen;
    int pauses;
};

class SizedIconChoice : public testing::TestWithParam<SizedChoiceCase> {};

TEST_P(SizedIconChoice, PicksTheNearest32BitImageAtOrAboveTheSizeElseThe48Choice) {
    const SizedChoiceCase& c = GetParam();
    Bytes file = iconFile(c.icons);
    std::vector<IconEntry> entries = iconEntries(file);
    int pauses = 0;
    EXPECT_EQ(chooseIconEntry(entries, c.pixels, [&] { ++pauses; }), c.chosen);
    EXPECT_EQ(pauses, c.pauses);
}

const std::vector<TestIcon> kFiveSizes{icon(16, 32), icon(32, 32), icon(48, 32), icon(64, 32),
                                       icon(0, 32)};

INSTANTIATE_TEST_SUITE_P(
    Table, SizedIconChoice,
    testing::Values(
        SizedChoiceCase{"72 takes the 256", kFiveSizes, 72, 5, 5},
        SizedChoiceCase{"96 takes the 256", kFiveSizes, 96, 5, 5},
        SizedChoiceCase{"64 exactly ends the walk", kFiveSizes, 64, 4, 3},
        SizedChoiceCase{"49 takes the 64", kFiveSizes, 49, 4, 5},
        SizedChoiceCase{"256 exactly", kFiveSizes, 256, 5, 4},
        SizedChoiceCase{"above 256 looks for 256", kFiveSizes, 300, 5, 4},
        SizedChoiceCase{"nearest, not first or largest", {icon(0, 32), icon(128, 32),
                                                          icon(96, 32)}, 72, 3, 3},
        SizedChoiceCase{"first of two equal widths", {icon(128, 32, 1), icon(128, 32, 2)}, 72,
                        1, 2},
        SizedChoiceCase{"only 48 and 32: the 48 choice", {icon(32, 32), icon(48, 32)}, 72, 2, 2},
        SizedChoiceCase{"a large image of 24 bits does not count",
                        {icon(0, 24), icon(48, 8), icon(32, 32)}, 72, 2, 3},
        SizedChoiceCase{"the 48 choice stays settled at its first 32-bit 48",
                        {icon(48, 32, 1), icon(48, 24), icon(48, 32, 2)}, 96, 1, 3},
        SizedChoiceCase{"nothing usable: the first image", {icon(16, 8), icon(0, 8)}, 72, 1, 2}),
    [](const testing::TestParamInfo<SizedChoiceCase>& info) {
        return std::to_string(info.index);
    });

TEST(IconPictureSide, IsTheRequestHeldBetween48And256) {
    const std::pair<int, int> cases[] = {{-5, 48}, {0, 48}, {40, 48}, {48, 48},
                                         {49, 49}, {72, 72}, {256, 256}, {480, 256}};
    for (auto [asked, side] : cases) EXPECT_EQ(iconPictureSide(asked), side) << asked;
}

TEST(IconEntries, EachIsASingleImageIconFileWithTheSourceEntryCopied) {
    // A cursor: type 2, hot spot (5, 7) where planes and bit count stand.
    Bytes cursor = iconFile({TestIcon{32, 32, 5, 7, test::bitmapImage(32, 1, 0x11)},
                             TestIcon{16, 16, 2, 3, test::bitmapImage(16, 1, 0x22)}},
                            2);
    std::vector<IconEntry> entries = iconEntries(cursor);
    ASSERT_EQ(entries.size(), 2u);
    const IconEntry& second = entries[1];
    EXPECT_EQ(second.width, 16);
    EXPECT_EQ(second.height, 16);
    EXPECT_EQ(second.bitCount, 3);
    IconImage bytes = second.bytes();
    Bytes expected{0, 0, 1, 0, 1, 0};
    expected.insert(expected.end(), cursor.begin() + 22, cursor.begin() + 34);
    expected.insert(expected.end(), {22, 0, 0, 0});
    Bytes image = test::bitmapImage(16, 1, 0x22);
    expected.insert(expected.end(), image.begin(), image.end());
    EXPECT_EQ(Bytes(bytes.begin(), bytes.end()), expected);
}

// A directory that claims 65,535 entries in a few bytes: those within the file are made as
// ever, and of the rest, all zeros and never chosen, only the first.
TEST(IconEntries, EntriesPastTheEndAreMadeOnce) {
    Bytes file = iconFile({icon(48, 32), icon(32, 32)});
    const std::vector<IconEntry> whole = iconEntries(file);
    test::put16(file, 4, 65535);
    const std::vector<IconEntry> entries = iconEntries(file);
    const std::size_t within = (file.size() - 6 + 15) / 16;
    ASSERT_EQ(entries.size(), within + 1);
    EXPECT_EQ(entries[0].bytes(), whole[0].bytes());
    EXPECT_EQ(entries[1].bytes(), whole[1].bytes());
    EXPECT_EQ(entries.back().bytes(), IconImage("\0\0\1\0\1\0\0\0\0\0\0\0\0\0\0\0\0\0\x16\0\0\0", 22));
    // Every entry past the end made, as the directory claims: the same choice at every size.
    std::vector<IconEntry> claimed = entries;
    claimed.resize(65535, entries.back());
    for (int pixels : {16, 48, 72, 256}) {
        EXPECT_EQ(chooseIconEntry(entries, pixels, [] {}), chooseIconEntry(claimed, pixels, [] {}))
            << pixels;
    }
}

TEST(IconEntries, ADirectoryPastTheEndGivesZeroFieldsAndCutImages) {
    Bytes file = iconFile({icon(48, 32)});
    test::put16(file, 4, 3);                       // claims three images
    test::put32(file, 6 + 8, 100000);              // the first image's size runs past the end
    file.resize(file.size() - 10);
    std::vector<IconEntry> entries = iconEntries(file);
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].image.size(), file.size() - 22);  // cut at the end of the file
    // Entries 2 and 3 overlap the first image's bytes and the end of the file: whatever bytes
    // they find there, nothing is read outside the file.
    EXPECT_EQ(entries[2].bitCount, 0);
    EXPECT_EQ(entries[2].bytes().size(), 22u + entries[2].image.size());

    // Five bytes: the count's high byte is missing, so it reads 2; both entries lie past the end,
    // alike, and the first stands for both.
    Bytes shortFile{0, 0, 1, 0, 2};
    EXPECT_EQ(iconEntries(shortFile).size(), 1u);
    for (const IconEntry& entry : iconEntries(shortFile)) {
        EXPECT_EQ(entry.bytes(), IconImage("\0\0\1\0\1\0\0\0\0\0\0\0\0\0\0\0\0\0\x16\0\0\0", 22));
    }
}

}  // namespace
}  // namespace tavo
