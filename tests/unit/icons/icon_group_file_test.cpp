#include "icons/icon_group_file.h"

#include <gtest/gtest.h>

#include "icons/pe_resource_reader.h"
#include "test_image.h"

namespace tavo {
namespace {

using test::buildImage;
using test::bytesOf;
using test::TestName;
using test::TestResource;
using test::TestType;

struct GroupEntry {
    std::uint8_t width, height;
    std::uint32_t size;
    std::uint16_t number;
};

Bytes groupData(std::uint16_t type, const std::vector<GroupEntry>& entries) {
    Bytes group;
    appendU16(group, 0);
    appendU16(group, type);
    appendU16(group, static_cast<std::uint16_t>(entries.size()));
    for (const GroupEntry& e : entries) {
        Bytes entry{e.width, e.height, 16, 0, 1, 0, 32, 0};  // colours 16, planes 1, 32 bits
        appendU32(entry, e.size);
        appendU16(entry, e.number);
        appendBytes(group, entry);
    }
    return group;
}

Bytes filled(std::size_t size, std::uint8_t value) { return Bytes(size, value); }

TestResource icon(std::uint16_t number, Bytes data) {
    return {TestName{number, u""}, std::move(data)};
}

// A reader over a file whose icon type holds the given icons.
PeResourceReader readerWithIcons(std::vector<TestResource> icons) {
    PeResourceReader reader;
    EXPECT_TRUE(reader.load(shareBytes(buildImage({{TestName{3, u""}, std::move(icons)}}))));
    std::vector<std::string> names;
    reader.listTypes(names);
    return reader;
}

Bytes concat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& part : parts) appendBytes(out, part);
    return out;
}

Bytes fileEntry(std::uint8_t width, std::uint8_t height, std::uint32_t size, std::uint32_t offset) {
    Bytes entry{width, height, 0x0A, 0, 0, 0, 0, 0};
    appendU32(entry, size);
    appendU32(entry, offset);
    return entry;
}

TEST(IconGroupFile, AnEmptyGroupIsAHeaderAlone) {
    PeResourceReader reader = readerWithIcons({});
    EXPECT_EQ(reader.iconGroupFile(groupData(1, {})), (Bytes{0, 0, 1, 0, 0, 0}));
    EXPECT_TRUE(reader.iconGroupSingles(groupData(1, {})).empty());
}

TEST(IconGroupFile, ImagesFollowTheDirectoryAtTheDeclaredSizes) {
    // Icon resources numbered 5, 6 and 7, not 1 to 3.
    PeResourceReader reader = readerWithIcons({icon(5, filled(744, 0x55)),
                                               icon(6, filled(296, 0x66)),
                                               icon(7, filled(1128, 0x77))});
    Bytes group = groupData(1, {{48, 48, 744, 5}, {16, 16, 296, 6}, {32, 32, 1128, 7}});
    Bytes expected = concat({{0, 0, 1, 0, 3, 0}, fileEntry(48, 48, 744, 54),
                             fileEntry(16, 16, 296, 798), fileEntry(32, 32, 1128, 1094),
                             filled(744, 0x55), filled(296, 0x66), filled(1128, 0x77)});
    EXPECT_EQ(reader.iconGroupFile(group), expected);
}

TEST(IconGroupFile, AMissingImageKeepsItsEntry) {
    PeResourceReader reader = readerWithIcons({icon(1, filled(10, 1)), icon(2, filled(20, 2))});
    Bytes group = groupData(1, {{16, 16, 10, 1}, {24, 24, 15, 9}, {32, 32, 20, 2}});
    Bytes expected = concat({{0, 0, 1, 0, 3, 0}, fileEntry(16, 16, 10, 54),
                             fileEntry(24, 24, 15, 64), fileEntry(32, 32, 20, 79),
                             filled(10, 1), filled(20, 2)});
    EXPECT_EQ(reader.iconGroupFile(group), expected);
}

TEST(IconGroupFile, ImagesComeFromTheLastTypeNamedIcon) {
    PeResourceReader reader;
    ASSERT_TRUE(reader.load(shareBytes(buildImage(
        {{TestName{3, u""}, {icon(1, bytesOf("numbered"))}},
         {TestName{0, u"图标"}, {icon(1, bytesOf("named"))}}}))));
    std::vector<std::string> names;
    reader.listTypes(names);
    Bytes file = reader.iconGroupFile(groupData(1, {{16, 16, 5, 1}}));
    EXPECT_EQ(test::textOf(ByteView(file).subspan(22)), "named");

    PeResourceReader without;
    Bytes bitmapsOnly = buildImage({{TestName{2, u""}, {icon(1, bytesOf("b"))}}});
    ASSERT_TRUE(without.load(shareBytes(bitmapsOnly)));
    without.listTypes(names);
    EXPECT_EQ(without.iconGroupFile(groupData(1, {{16, 16, 1, 1}})).size(), 22u);
}

// A group that names one image over and over cannot make a file larger than its section: a
// consistent group's images are different parts of it.
TEST(IconGroupFile, ImagesStayWithinTheSectionsSize) {
    PeResourceReader reader = readerWithIcons({icon(1, filled(2000, 9))});
    std::vector<GroupEntry> repeated(1000, GroupEntry{32, 32, 2000, 1});
    Bytes file = reader.iconGroupFile(groupData(1, repeated));
    std::size_t directory = 6 + 16 * 1000;
    std::size_t section = reader.sectionInfo().section.size();
    ASSERT_GE(file.size(), directory + 2000);
    EXPECT_LE(file.size() - directory, section);
    EXPECT_EQ(ByteReader(file).u32(6 + 16 * 999 + 12), directory + 999 * 2000);
    Bytes singles = reader.iconGroupSingles(groupData(1, repeated));
    EXPECT_LE(singles.size(), section + 1000 * (22 + IconSeparator.size()));
}

TEST(IconGroupFile, SinglesAreJoinedBySeparators) {
    EXPECT_EQ(test::bytesOf(std::string(IconSeparator)),
              (Bytes{0xB6, 0xE0, 0xB8, 0xF6, 0xCD, 0xBC, 0xB1, 0xEA, 0xD6, 0xAE, 0xBC, 0xE4, 0xB5,
                     0xC4, 0xB7, 0xD6, 0xB8, 0xF4, 0xA3, 0xA1}));
    PeResourceReader reader = readerWithIcons({icon(5, filled(30, 5)), icon(6, filled(40, 6))});
    Bytes singles = reader.iconGroupSingles(groupData(1, {{16, 16, 30, 5}, {32, 32, 40, 6}}));
    Bytes separator = test::bytesOf(std::string(IconSeparator));
    EXPECT_EQ(singles, concat({singleImageFile(filled(30, 5), ImageKind::Icon), separator,
                               singleImageFile(filled(40, 6), ImageKind::Icon)}));
}

// Runs of one image, of a missing one and single ones: the same bytes as each file written in
// turn (runs are copied as blocks). Icon 7 makes the section large enough for every repeat.
TEST(IconGroupFile, RepeatedImagesGiveEachFileInTurn) {
    PeResourceReader reader = readerWithIcons(
        {icon(5, filled(30, 5)), icon(6, filled(40, 6)), icon(7, filled(1000, 7))});
    const std::vector<std::uint16_t> numbers{5, 5, 5, 9, 9, 6, 5, 6, 6, 6, 6, 6, 9};
    std::vector<GroupEntry> entries;
    for (std::uint16_t n : numbers) entries.push_back({16, 16, 30, n});
    auto image = [](std::uint16_t n) {
        return n == 5 ? filled(30, 5) : n == 6 ? filled(40, 6) : Bytes{};
    };
    Bytes singles, images;
    for (std::size_t j = 0; j < numbers.size(); ++j) {
        if (j > 0) appendBytes(singles, test::bytesOf(std::string(IconSeparator)));
        appendBytes(singles, singleImageFile(image(numbers[j]), ImageKind::Icon));
        appendBytes(images, image(numbers[j]));
    }
    EXPECT_EQ(reader.iconGroupSingles(groupData(1, entries)), singles);
    const Bytes file = reader.iconGroupFile(groupData(1, entries));
    const std::size_t directory = 6 + 16 * numbers.size();
    ASSERT_EQ(file.size(), directory + images.size());
    EXPECT_EQ(Bytes(file.begin() + static_cast<std::ptrdiff_t>(directory), file.end()), images);
}

Bytes bitmapHeader(std::int32_t width, std::int32_t height, std::uint16_t bits) {
    Bytes header;
    appendU32(header, 40);
    appendU32(header, static_cast<std::uint32_t>(width));
    appendU32(header, static_cast<std::uint32_t>(height));
    appendU16(header, 1);
    appendU16(header, bits);
    header.resize(40);
    return header;
}

TEST(SingleImageFile, TakesItsSizeFromTheImagesOwnHeader) {
    Bytes bitmap = concat({bitmapHeader(32, 64, 32), filled(100, 1)});
    Bytes expected = concat(
        {{0, 0, 1, 0, 1, 0, 32, 32, 0x0A, 0, 0, 0, 0, 0, 140, 0, 0, 0, 22, 0, 0, 0}, bitmap});
    EXPECT_EQ(singleImageFile(bitmap, ImageKind::Icon), expected);

    struct Case {
        Bytes image;
        ImageKind kind;
        std::uint8_t type, width, height;
    };
    const Bytes png{0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0, 0, 0, 0x0D, 'I', 'H', 'D', 'R'};
    for (const Case& c : {Case{png, ImageKind::Icon, 1, 13, 0},
                          Case{bitmapHeader(48, 96, 8), ImageKind::Cursor, 2, 48, 48},
                          Case{bitmapHeader(300, 600, 8), ImageKind::Icon, 1, 44, 44},
                          Case{{}, ImageKind::Icon, 1, 0, 0}}) {
        Bytes file = singleImageFile(c.image, c.kind);
        ASSERT_EQ(file.size(), 22 + c.image.size());
        EXPECT_EQ(file[2], c.type);
        EXPECT_EQ(file[6], c.width);
        EXPECT_EQ(file[7], c.height);
    }
}

}  // namespace
}  // namespace tavo
