// Resource DLLs compiled by MinGW's windres from tests/fixtures/pe/resources.rc, 64- and
// 32-bit, against the pictures they were compiled from.
#include <gtest/gtest.h>

#include "icons/icon_group_file.h"
#include "icons/pe_resource_reader.h"
#include "test_image.h"

namespace tavo {
namespace {

const std::string kFixtures = TAVO_BINARY_DIR "/fixtures/pe/";

// The images of an ICO or CUR file, as its directory places them.
std::vector<Bytes> imagesOf(const Bytes& file) {
    ByteReader reader(file);
    std::vector<Bytes> images;
    for (std::uint16_t i = 0; i < reader.u16(4); ++i) {
        ByteView image = reader.run(reader.u32(6 + 16 * i + 12), reader.u32(6 + 16 * i + 8));
        images.emplace_back(image.begin(), image.end());
    }
    return images;
}

// What an icon group of this ICO file assembles to: the file itself, with colour count 0x0A
// and planes and bit count 0 in every entry.
Bytes assembledFrom(Bytes ico) {
    for (std::uint16_t i = 0; i < ByteReader(ico).u16(4); ++i) {
        std::size_t entry = 6 + 16 * i;
        ico[entry + 2] = 0x0A;
        std::fill(ico.begin() + entry + 3, ico.begin() + entry + 8, 0);
    }
    return ico;
}

class FixtureFile : public testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        Bytes dll = test::readFile(kFixtures + GetParam());
        ASSERT_FALSE(dll.empty()) << "missing fixture " << GetParam();
        ASSERT_TRUE(reader.load(shareBytes(std::move(dll))));
        reader.listTypes(types);
    }

    std::vector<ResourceRecord> records(const std::string& typeName) {
        std::vector<ResourceRecord> out;
        for (std::size_t t = 1; t <= types.size(); ++t) {
            if (types[t - 1] == typeName) reader.listResources(static_cast<int>(t), out);
        }
        return out;
    }

    Bytes picture(const std::string& name) { return test::readFile(kFixtures + name); }

    PeResourceReader reader;
    std::vector<std::string> types;
};

TEST_P(FixtureFile, ListsTypesInDirectoryOrder) {
    EXPECT_EQ(types, (std::vector<std::string>{"TAVODATA", "图片资料", "光标", "位图", "图标",
                                               "字符串", "光标组", "图标组"}));
}

TEST_P(FixtureFile, IconGroupsAssembleToTheFilesTheyWereCompiledFrom) {
    std::vector<ResourceRecord> groups = records("图标组");
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].name, "TAVO");  // named first; its images are icon resources 5, 6, 7
    EXPECT_EQ(groups[1].name, "1");
    EXPECT_EQ(recordBytes(groups[0]), assembledFrom(picture("three.ico")));
    EXPECT_EQ(recordBytes(groups[1]), assembledFrom(picture("several.ico")));
}

TEST_P(FixtureFile, IconGroupsCutIntoSingleImageFiles) {
    std::vector<ResourceRecord> groups;
    ASSERT_EQ(reader.listIconGroups(0, groups), 2);
    Bytes separator = test::bytesOf(std::string(IconSeparator));
    for (auto [index, source] : {std::pair{0, "three.ico"}, std::pair{1, "several.ico"}}) {
        Bytes expected;
        for (const Bytes& image : imagesOf(picture(source))) {
            if (!expected.empty()) appendBytes(expected, separator);
            appendBytes(expected, singleImageFile(image, ImageKind::Icon));
        }
        EXPECT_EQ(recordBytes(groups[index]), expected) << source;
    }
}

TEST_P(FixtureFile, IconImagesBecomeSingleImageFiles) {
    std::vector<ResourceRecord> icons = records("图标");
    ASSERT_EQ(icons.size(), 7u);
    std::vector<Bytes> images = imagesOf(picture("several.ico"));
    for (const Bytes& image : imagesOf(picture("three.ico"))) images.push_back(image);
    // Width and height bytes of each file: from the bitmap header, or from a PNG's first bytes.
    const std::vector<std::pair<int, int>> sizes{{16, 16}, {32, 32}, {48, 48}, {13, 0},
                                                 {16, 16}, {32, 32}, {48, 48}};
    for (std::size_t i = 0; i < icons.size(); ++i) {
        Bytes file = recordBytes(icons[i]);
        EXPECT_EQ(icons[i].name, std::to_string(i + 1));
        EXPECT_EQ(Bytes(file.begin() + 22, file.end()), images[i]) << i;
        EXPECT_EQ(std::pair(int{file[6]}, int{file[7]}), sizes[i]) << i;
    }
}

TEST_P(FixtureFile, CursorsLoseTheirHotSpot) {
    std::vector<ResourceRecord> cursors = records("光标");
    ASSERT_EQ(cursors.size(), 1u);
    Bytes source = picture("pointer.cur");
    ASSERT_EQ(ByteReader(source).u32(6 + 4), 5u | 7u << 16);  // the hot spot, as compiled
    Bytes file = recordBytes(cursors[0]);
    ByteReader header(file);
    EXPECT_EQ(header.u16(2), 2);
    EXPECT_EQ(header.u32(10), 0u);
    EXPECT_EQ(header.u32(14), file.size() - 22);
    EXPECT_EQ(Bytes(file.begin() + 22, file.end()), imagesOf(source)[0]);
    std::vector<ResourceRecord> groups = records("光标组");
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_TRUE(recordBytes(groups[0]).empty());
}

TEST_P(FixtureFile, BitmapsBecomeBmpFiles) {
    std::vector<ResourceRecord> bitmaps = records("位图");
    ASSERT_EQ(bitmaps.size(), 2u);
    // Eight bits with a table of 16 colours: the pixels start after those 16.
    EXPECT_EQ(recordBytes(bitmaps[0]), picture("sixteen.bmp"));
    // 16 wide and 32 high is taken for an icon's bitmap with its mask: written 16 high.
    Bytes tall = picture("tall.bmp");
    test::put32(tall, 14 + 8, 16);
    EXPECT_EQ(recordBytes(bitmaps[1]), tall);
}

TEST_P(FixtureFile, StringTablesBecomeNumberedLines) {
    std::vector<ResourceRecord> blocks = records("字符串");
    ASSERT_EQ(blocks.size(), 2u);
    EXPECT_EQ(test::textOf(recordBytes(blocks[0])), "0,\"A\"\r\n2,\"工具\"\r\n");
    EXPECT_EQ(test::textOf(recordBytes(blocks[1])), "33,\"第三块\"\r\n");
}

TEST_P(FixtureFile, OtherTypesKeepTheirData) {
    EXPECT_EQ(test::textOf(recordBytes(records("图片资料").at(0))), "abc");
    std::vector<ResourceRecord> data = records("TAVODATA");
    ASSERT_EQ(data.size(), 1u);
    EXPECT_EQ(data[0].name, "7");
    EXPECT_EQ(recordBytes(data[0]), picture("several.ico"));
}

INSTANTIATE_TEST_SUITE_P(Pe, FixtureFile, testing::Values("resources64.dll", "resources32.dll"),
                         [](const auto& info) { return std::string(info.param).substr(9, 2); });

}  // namespace
}  // namespace tavo
