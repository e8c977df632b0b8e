// Our icon extraction service: groups by position in directory order, each entry described by
// its image's own bitmap header.
#include <gtest/gtest.h>

#include "icon_fixtures.h"
#include "icons/file_reads.h"
#include "icons/icon_extraction.h"
#include "memory_platform.h"

namespace tavo {
namespace {

using test::entriesOf;
using test::icon;
using test::IconFileEntry;
using test::TestIcon;

const std::string kFixtures = TAVO_BINARY_DIR "/fixtures/pe/";

class CompiledFixture : public testing::TestWithParam<const char*> {};

TEST_P(CompiledFixture, PositionsFollowTheDirectoryNamedGroupFirst) {
    SharedBytes dll = shareBytes(test::readFile(kFixtures + GetParam()));
    ASSERT_FALSE(dll.bytes.empty()) << "missing fixture " << GetParam();
    // Position 1 is the named group "TAVO" (three.ico), position 2 group 1 (several.ico).
    std::vector<IconFileEntry> three = entriesOf(test::readFile(kFixtures + "three.ico"));
    std::vector<IconFileEntry> several = entriesOf(test::readFile(kFixtures + "several.ico"));
    EXPECT_EQ(entriesOf(iconGroupAt(dll, 1)), three);
    EXPECT_EQ(entriesOf(iconGroupAt(dll, 2)), several);  // its 256-pixel PNG keeps width 0, 32 bits
    EXPECT_TRUE(iconGroupAt(dll, 0).empty());
    EXPECT_TRUE(iconGroupAt(dll, 3).empty());
}

INSTANTIATE_TEST_SUITE_P(Dlls, CompiledFixture,
                         testing::Values("resources64.dll", "resources32.dll"));

TEST(IconGroupAt, EntriesTellTheImagesOwnSizeAndDepthNotTheGroups) {
    // Resource compilers may leave planes and bit count 0 in a group; the choice of the image
    // to show needs the true depth.
    Bytes image48 = test::bitmapImage(48, 32, 1);
    Bytes image32 = test::bitmapImage(32, 8, 2);
    Bytes pe = test::peWithGroups({{{1, {}}, {TestIcon{0, 0, 0, 0, image48},
                                             TestIcon{32, 32, 0, 0, image32}}}});
    Bytes file = iconGroupAt(shareBytes(pe), 1);
    ByteReader reader(file);
    ASSERT_EQ(reader.u16(4), 2);
    EXPECT_EQ(reader.u16(2), 1);  // an icon file
    EXPECT_EQ(reader.u8(6), 48);  // width from the header
    EXPECT_EQ(reader.u8(7), 48);  // the header's height counts the mask: halved
    EXPECT_EQ(reader.u16(10), 1);
    EXPECT_EQ(reader.u16(12), 32);
    EXPECT_EQ(reader.u16(22 + 6), 8);
    EXPECT_EQ((entriesOf(file)[0].image), image48);
    EXPECT_EQ((entriesOf(file)[1].image), image32);
}

TEST(IconGroupAt, MissingImagesAreLeftOutAndRepeatedOnesBounded) {
    Bytes pe = test::peWithGroups({{{1, {}}, {icon(48, 32, 1), icon(32, 32, 2)}}});
    // Make the group name icon 9, which does not exist, in place of its second image.
    std::size_t group = pe.size() - 6 - 2 * 14;
    test::put16(pe, group + 6 + 14 + 12, 9);
    std::vector<IconFileEntry> entries = entriesOf(iconGroupAt(shareBytes(pe), 1));
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].width, 48);

    test::put16(pe, group + 6 + 12, 9);  // now it finds none of its images: no file at all
    EXPECT_TRUE(iconGroupAt(shareBytes(pe), 1).empty());

    // One large image named 2,000 times: the images written never exceed the section.
    Bytes big = test::bitmapImage(48, 32, 3);
    big.resize(20000, 7);
    Bytes many;
    test::put16(many, 2, 1);
    test::put16(many, 4, 2000);
    for (std::size_t j = 0; j < 2000; ++j) {
        many.resize(6 + 14 * (j + 1));
        many[6 + 14 * j] = 48;
        test::put32(many, 6 + 14 * j + 8, 20000);
        test::put16(many, 6 + 14 * j + 12, 1);
    }
    std::vector<test::TestType> types{test::numberedType(3, {test::numberedResource(1, big)}),
                                      test::numberedType(14, {test::numberedResource(1, many)})};
    Bytes repeated = test::buildImage(types);
    Bytes file = iconGroupAt(shareBytes(repeated), 1);
    EXPECT_GE(entriesOf(file).size(), 1u);
    EXPECT_LE(file.size(), repeated.size() + 6 + 16 * 2000);
}

TEST(ExtractIconGroupToFile, AcceptsSourcesByTheirLastThreeCharacters) {
    test::MemoryPlatform platform;
    Bytes pe = test::peWithGroups({{{1, {}}, {icon(48, 32)}}, {{2, {}}, {icon(32, 32)}}});
    Bytes ico = test::iconFile({icon(16, 4)});
    struct Case {
        const char* source;
        std::int64_t position;
        bool written;
    };
    for (const Case& c : {Case{"C:\\a.exe", 2, true}, Case{"C:\\a.EXE", 1, true},
                          Case{"C:\\a.dll", 1, true}, Case{"C:\\a.icl", 1, true},
                          Case{"C:\\abcexe", 1, true}, Case{"C:\\a.exe", 3, false},
                          Case{"C:\\a.exe", 0, false}, Case{"C:\\a.bin", 1, false},
                          Case{"C:\\a.ico", 1, true}, Case{"C:\\a.ico", 2, false},
                          Case{"C:\\a.cur", 1, false}, Case{"C:\\a.txt", 1, false}}) {
        std::string source = c.source;
        platform.addFile(source, source.ends_with("ico") ? ico : pe);
        EXPECT_EQ(extractIconGroupToFile(platform, source, c.position, "C:\\t.ico"), c.written)
            << c.source << " at " << c.position;
        EXPECT_EQ(platform.hasFile("C:\\t.ico"), c.written) << c.source << " at " << c.position;
        platform.removeFile("C:\\t.ico");
    }
    extractIconGroupToFile(platform, "C:\\a.ico", 1, "C:\\t.ico");
    EXPECT_EQ(platform.readHead("C:\\t.ico", 1 << 20).bytes.size(), ico.size());  // a copy
    extractIconGroupToFile(platform, "C:\\a.exe", 2, "C:\\t.ico");
    EXPECT_EQ(entriesOf(platform.readHead("C:\\t.ico", 1 << 20).bytes)[0].width, 32);
}

TEST(ExtractIconGroupToFile, ReadsGroupsBeyondTheHeadUpToTheWholeFileLimit) {
    // shell32.dll's groups lie past 9 MiB; the head alone would not show them.
    test::TestLayout layout;
    layout.rawPointer = 9 << 20;
    test::MemoryPlatform platform;
    platform.addFile("C:\\w\\shell32.dll",
                     test::peWithGroups({{{3, {}}, {icon(48, 32)}}}, {}, layout));
    EXPECT_TRUE(extractIconGroupToFile(platform, "C:\\w\\shell32.dll", 1, "C:\\t.ico"));
    EXPECT_GT(platform.largestRead, kFileHeadBytes);
    EXPECT_LE(platform.largestRead, kWholeFileBytes);
}

}  // namespace
}  // namespace tavo
