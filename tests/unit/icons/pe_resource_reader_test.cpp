#include "icons/pe_resource_reader.h"

#include <gtest/gtest.h>

#include "icons/icon_images.h"
#include "icons/resource_directory.h"
#include "test_image.h"

namespace tavo {
namespace {

using test::buildImage;
using test::bytesOf;
using test::TestLayout;
using test::TestName;
using test::TestResource;
using test::TestType;

TestName num(std::uint16_t n) { return {n, {}}; }
TestName text(std::u16string t) { return {0, std::move(t)}; }

// Named types first, then numbered ones by ascending number, as files store them.
std::vector<TestType> sampleTree() {
    return {
        {text(u"图片"), {{num(1), bytesOf("named type data")}}},
        {num(3), {{num(1), bytesOf("icon one")}, {num(2), bytesOf("icon two")}}},
        {num(13), {{num(1), bytesOf("thirteen")}}},
        {num(14), {{text(u"MAIN"), bytesOf("group main")}, {num(7), bytesOf("group 7")}}},
        {num(24), {{num(1), bytesOf("<assembly/>")}}},
        {num(240), {{num(1), bytesOf("init")}}},
    };
}

const std::vector<std::string> kSampleTypeNames{"图片", "图标", "13", "图标组", "风格加载",
                                                "对话框数据"};

std::vector<std::string> listed(PeResourceReader& reader) {
    std::vector<std::string> names;
    reader.listTypes(names);
    return names;
}

PeResourceReader loadedReader(const Bytes& image) {
    PeResourceReader reader;
    EXPECT_TRUE(reader.load(shareBytes(image)));
    listed(reader);
    return reader;
}

std::string dataText(const PeResourceReader& reader, std::int64_t handle) {
    return test::textOf(reader.dataByHandle(handle));
}

TEST(PeResourceReader, LoadTakesAnyBytesThatHoldTheSectionName) {
    struct Case {
        std::string bytes;
        bool loaded;
    };
    for (const Case& c : {Case{"plain text with .rsrc inside", true}, Case{".rsrc", true},
                          Case{"MZ but no section name", false}, Case{".rsr", false},
                          Case{"", false}}) {
        SCOPED_TRACE(c.bytes);
        PeResourceReader reader;
        EXPECT_EQ(reader.load(shareBytes(bytesOf(c.bytes))), c.loaded);
        EXPECT_EQ(reader.loaded(), c.loaded ? 1 : 0);
        EXPECT_EQ(reader.image().size(), c.loaded ? c.bytes.size() : 0u);
    }
}

TEST(PeResourceReader, LoadEmptiesTheTypeNamesAndAFailedLoadDropsTheImage) {
    PeResourceReader reader = loadedReader(buildImage(sampleTree()));
    ASSERT_EQ(reader.typeNames().size(), 6u);
    EXPECT_TRUE(reader.load(shareBytes(bytesOf("x.rsrc"))));
    EXPECT_TRUE(reader.typeNames().empty());
    EXPECT_FALSE(reader.load(shareBytes(bytesOf("nothing"))));
    EXPECT_EQ(reader.loaded(), 0);
    EXPECT_TRUE(reader.image().empty());
    EXPECT_EQ(reader.typeName(1), "");
}

TEST(PeResourceReader, ListsTypesInDirectoryOrderByTheirOwnNames) {
    PeResourceReader reader;
    ASSERT_TRUE(reader.load(shareBytes(buildImage(sampleTree()))));
    std::vector<std::string> names{"left alone?"};
    EXPECT_EQ(reader.listTypes(names), 6);
    EXPECT_EQ(names, kSampleTypeNames);
    EXPECT_EQ(reader.typeName(1), "图片");
    EXPECT_EQ(reader.typeName(4), "图标组");
    EXPECT_EQ(reader.typeName(0), "");
    EXPECT_EQ(reader.typeName(7), "");
    // Listed again without a load: the same answer, copied afresh.
    std::vector<std::string> again{"left alone?"};
    EXPECT_EQ(reader.listTypes(again), 6);
    EXPECT_EQ(again, kSampleTypeNames);
}

TEST(PeResourceReader, ListTypesWithNothingLoadedLeavesTheListAlone) {
    PeResourceReader reader;
    std::vector<std::string> names{"kept"};
    EXPECT_EQ(reader.listTypes(names), -1);
    EXPECT_EQ(names, std::vector<std::string>{"kept"});
}

TEST(PeResourceReader, NamedTypesAreConvertedFromUtf16) {
    // U+20000 lies outside GBK and outside the Basic Multilingual Plane: a surrogate pair in
    // the file, a four-byte GB18030 form in the program.
    PeResourceReader reader = loadedReader(
        buildImage({{text(u"资源\U00020000"), {{num(1), bytesOf("x")}}},
                    {text(u"TOOLBAR"), {{num(1), bytesOf("y")}}}}));
    EXPECT_EQ(reader.typeNames(),
              (std::vector<std::string>{"资源\x95\x32\x82\x36", "TOOLBAR"}));
}

TEST(PeResourceReader, TheFirstSectionNameAnywhereIsTakenForTheHeader) {
    // An image whose DOS stub holds ".rsrc" before the section table: the stub's bytes are read
    // as the header and lead to another tree.
    Bytes image = buildImage({{num(2), {{num(1), bytesOf("stub tree")}}}},
                             TestLayout{.headerAt = 0x40, .rawPointer = 0x9000});
    Bytes real = buildImage(sampleTree(), TestLayout{.headerAt = 0x178, .rawPointer = 0x400});
    std::copy(real.begin() + 0x100, real.end(), image.begin() + 0x100);
    ASSERT_LT(real.size(), 0x9000u);

    PeResourceReader reader = loadedReader(image);
    EXPECT_EQ(reader.typeNames(), std::vector<std::string>{"位图"});
    EXPECT_EQ(dataText(reader, 10001), "stub tree");
}

TEST(PeResourceReader, ASectionPastTheEndOfTheImageHasNoTypes) {
    Bytes image = buildImage(sampleTree(), TestLayout{.rawPointer = 0x500000});
    image.resize(0x500000);  // a file cut after its head
    PeResourceReader reader;
    ASSERT_TRUE(reader.load(shareBytes(image)));
    std::vector<std::string> names{"replaced"};
    EXPECT_EQ(reader.listTypes(names), 0);
    EXPECT_TRUE(names.empty());
    EXPECT_TRUE(reader.dataByHandle(20001).empty());
}

TEST(PeResourceReader, HandlesDesignateTypeAndEntryPositions) {
    std::vector<TestType> types;
    for (std::uint16_t t = 1; t <= 14; ++t) {
        types.push_back({num(t), {{num(1), bytesOf("first of " + std::to_string(t))}}});
    }
    types[13].resources.push_back({num(50), bytesOf("second of 14")});
    types[13].resources.push_back({num(60), bytesOf("third of 14")});
    PeResourceReader reader = loadedReader(buildImage(types));

    EXPECT_EQ(dataText(reader, 14 * 10000 + 3), "third of 14");
    EXPECT_EQ(dataText(reader, 2 * 10000 + 1), "first of 2");
    for (std::int64_t nothing : {100, 1, 0, -5, -140003}) {
        EXPECT_TRUE(reader.dataByHandle(nothing).empty()) << nothing;
    }
    // A position of 0 asks for a count, answered as four bytes.
    EXPECT_EQ(reader.dataByHandle(5000), (Bytes{14, 0, 0, 0}));
    EXPECT_EQ(reader.dataByHandle(140000), (Bytes{3, 0, 0, 0}));
    // Past the directory's entries and past the section: nothing.
    EXPECT_TRUE(reader.dataByHandle(9000 * 10000 + 1).empty());
}

TEST(PeResourceReader, ClearImageKeepsTheNamesAndTheSection) {
    PeResourceReader reader = loadedReader(buildImage(sampleTree()));
    reader.clearImage();
    EXPECT_TRUE(reader.image().empty());
    EXPECT_EQ(reader.loaded(), 1);
    EXPECT_EQ(reader.typeName(1), "图片");
    EXPECT_EQ(dataText(reader, 20002), "icon two");
    // A later listTypes parses the empty image.
    EXPECT_EQ(listed(reader), std::vector<std::string>{});
}

TEST(PeResourceReader, LookupsFollowTheLastListTypes) {
    PeResourceReader reader = loadedReader(buildImage(sampleTree()));
    ASSERT_TRUE(reader.load(shareBytes(buildImage({{num(2), {{num(9), bytesOf("other")}}}}))));
    EXPECT_EQ(reader.typeName(1), "");
    EXPECT_EQ(dataText(reader, 20002), "icon two");
    listed(reader);
    EXPECT_EQ(dataText(reader, 10001), "other");
    EXPECT_TRUE(reader.dataByHandle(20002).empty());
}

TEST(PeResourceReader, ACopyKeepsItsOwnState) {
    PeResourceReader reader = loadedReader(buildImage(sampleTree()));
    std::unique_ptr<PeResourceReader> copy = reader.copy();
    EXPECT_FALSE(reader.load(shareBytes(bytesOf("none"))));
    listed(reader);
    EXPECT_EQ(copy->loaded(), 1);
    EXPECT_EQ(copy->typeNames(), kSampleTypeNames);
    EXPECT_EQ(dataText(*copy, 20001), "icon one");
    EXPECT_EQ(listed(*copy), kSampleTypeNames);
}

TEST(PeResourceReader, FollowsLargeDirectoryDataAndNameOffsets) {
    TestLayout far{.directoryGap = 70000, .stringsAt = 16'777'300, .dataAt = 16'900'000};
    PeResourceReader reader = loadedReader(buildImage(sampleTree(), far));
    EXPECT_EQ(reader.typeNames(), kSampleTypeNames);
    EXPECT_EQ(dataText(reader, 40002), "group 7");
    std::vector<ResourceRecord> records;
    reader.listResources(4, records);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].name, "MAIN");
}

TEST(PeResourceReader, DataBelowTheSectionsAddressIsEmpty) {
    TestLayout layout;
    Bytes image = buildImage({{num(10), {{num(1), bytesOf("data")}}}}, layout);
    // The single data entry follows the three directories; point it 4 bytes below the section.
    std::size_t dataEntry = layout.rawPointer + 3 * (16 + 8);
    test::put32(image, dataEntry, layout.virtualAddress - 4);
    PeResourceReader reader = loadedReader(image);
    EXPECT_TRUE(reader.dataByHandle(10001).empty());
}

TEST(PeResourceReader, ListingsFollowTheTypesName) {
    PeResourceReader reader = loadedReader(buildImage(sampleTree()));
    std::vector<ResourceRecord> records;
    EXPECT_EQ(reader.listResources(5, records), 1);
    EXPECT_EQ(test::textOf(recordBytes(records[0])), "<assembly/>");
    EXPECT_EQ(reader.listResources(4, records), 2);
    EXPECT_EQ(records[0].name, "MAIN");
    EXPECT_EQ(records[1].name, "7");
    EXPECT_EQ(records[1].conversion, Conversion::IconGroupFile);
}

TEST(PeResourceReader, ListingsWithNothingLoadedLeaveTheListAlone) {
    PeResourceReader reader;
    std::vector<ResourceRecord> records(3);
    EXPECT_EQ(reader.listResources(1, records), 3);
    EXPECT_EQ(reader.listIconGroups(0, records), 3);
}

TEST(PeResourceReader, ListIconGroupsLooksTheGroupTypeUp) {
    PeResourceReader reader;
    ASSERT_TRUE(reader.load(shareBytes(buildImage(sampleTree()))));
    std::vector<ResourceRecord> records;
    EXPECT_EQ(reader.listIconGroups(0, records), 2);  // lists the types itself
    EXPECT_EQ(records[0].name, "MAIN");
    EXPECT_EQ(records[0].conversion, Conversion::IconGroupSingles);

    PeResourceReader without = loadedReader(buildImage({{num(3), {{num(1), bytesOf("i")}}}}));
    EXPECT_EQ(without.listIconGroups(0, records), 0);
    EXPECT_TRUE(records.empty());
}

// Positions past 9,999 run into the next type, as handles are made: type * 10000 + position.
TEST(PeResourceReader, RecordsPastPosition9999FollowTheirHandles) {
    std::vector<TestResource> many;
    for (int j = 1; j <= 10001; ++j) {
        many.push_back({num(static_cast<std::uint16_t>(j)), bytesOf("m")});
    }
    PeResourceReader reader = loadedReader(buildImage(
        {{num(10), many}, {num(11), {{num(1), bytesOf("next type")}, {num(2), bytesOf("n2")}}}}));
    std::vector<ResourceRecord> records;
    ASSERT_EQ(reader.listResources(1, records), 10001);
    EXPECT_EQ(records[9998].name, "9999");
    EXPECT_EQ(test::textOf(recordBytes(records[9998])), "m");
    EXPECT_EQ(recordBytes(records[9999]), (Bytes{2, 0, 0, 0}));  // type 2's count
    EXPECT_EQ(test::textOf(recordBytes(records[10000])), "next type");
}

// A directory whose entries all point at one long name string: the names of a listing stay
// within the section's size instead of repeating the string for every entry.
TEST(PeResourceReader, NamesOfOneListingStayWithinTheSection) {
    constexpr int kEntries = 2000;
    std::u16string longName(30000, u'N');
    std::vector<TestResource> entries{{text(longName), bytesOf("d")}};
    for (int k = 1; k < kEntries; ++k) {
        entries.push_back({num(static_cast<std::uint16_t>(k)), bytesOf("d")});
    }
    TestLayout layout;
    Bytes image = buildImage({{num(10), entries}}, layout);
    // Every entry of the name directory (at section offset 24) gets the first entry's string.
    std::size_t names = layout.rawPointer + 24 + 16;
    for (int k = 1; k < kEntries; ++k) {
        test::put32(image, names + 8 * k, ByteReader(image).u32(names));
    }
    PeResourceReader reader = loadedReader(image);
    std::vector<ResourceRecord> records;
    ASSERT_EQ(reader.listResources(1, records), kEntries);
    EXPECT_EQ(records[0].name, std::string(30000, 'N'));
    std::uint64_t total = 0;
    for (const ResourceRecord& record : records) total += record.name.size();
    EXPECT_LE(2 * total, reader.sectionInfo().section.size());
    EXPECT_TRUE(records.back().name.empty());
}

// The icon search finds the group and icon types in the section without a listing's names; it
// must find the positions the names give, named types (also one named like a numbered type's
// text) and those whose names the listing's budget leaves empty included.
TEST(PeResourceReader, TypesFoundInTheSectionAreThoseTheNamesGive) {
    std::vector<TestType> twoGroups = sampleTree();
    twoGroups.insert(twoGroups.begin(), {text(u"图标组"), {{num(1), bytesOf("named group")}}});
    twoGroups.insert(twoGroups.begin(), {text(u"14"), {{num(1), bytesOf("fourteen")}}});
    twoGroups.push_back({num(3), {{num(9), bytesOf("second icon type")}}});
    std::vector<TestType> unnamed{{num(13), {{num(1), bytesOf("x")}}}};
    // Types 2 and 3 are made to point at type 1's name, as long as the rest of the section: the
    // budget is spent before type 4, whose name "图标组" the listing leaves empty.
    std::vector<TestType> spent{{text(std::u16string(206, u'N')), {{num(1), bytesOf("a")}}},
                                {text(u"b"), {{num(1), bytesOf("b")}}},
                                {text(u"c"), {{num(1), bytesOf("c")}}},
                                {text(u"图标组"), {{num(1), bytesOf("d")}}},
                                {num(14), {{num(1), bytesOf("e")}}}};
    const std::vector<std::vector<TestType>> trees{sampleTree(), twoGroups, unnamed, spent};
    for (std::size_t k = 0; k < trees.size(); ++k) {
        const bool spendsTheBudget = k == 3;
        TestLayout layout;
        Bytes image = buildImage(trees[k], layout);
        if (spendsTheBudget) {
            const std::size_t root = layout.rawPointer + 16;
            test::put32(image, root + 8, ByteReader(image).u32(root));
            test::put32(image, root + 16, ByteReader(image).u32(root));
        }
        PeResourceReader reader = loadedReader(image);
        if (spendsTheBudget) {
            ASSERT_EQ(reader.typeNames().at(3), "");
        }
        for (const char* name : {"图标组", "图标", "13", "14", "图片", "风格加载", "65535", "0"}) {
            EXPECT_EQ(firstTypeNamed(reader.sectionInfo(), name),
                      firstTypeNamed(reader.typeNames(), name)) << name;
            EXPECT_EQ(lastTypeNamed(reader.sectionInfo(), name),
                      lastTypeNamed(reader.typeNames(), name)) << name;
        }
    }
}

// Directories that claim 65,535 entries in a few bytes: the counts stay as the directories
// claim them, the entries within the section are listed as before, and those past its end,
// all alike (named 0, leading back to the root), are counted and made only when asked for.
TEST(PeResourceReader, EntriesPastTheSectionAreCountedNotListed) {
    TestLayout layout;
    Bytes image = buildImage(sampleTree(), layout);
    const std::size_t root = layout.rawPointer;
    const std::uint32_t groups = ByteReader(image).u32(root + 16 + 8 * 3 + 4) & 0x7FFFFFFF;
    test::put16(image, root + 14, 65535);                 // numbered types
    test::put16(image, root + groups + 14, 65535);        // numbered groups
    PeResourceReader reader;
    ASSERT_TRUE(reader.load(shareBytes(image)));
    std::vector<std::string> names;
    ASSERT_EQ(reader.listTypes(names), 1 + 65535);
    const std::size_t section = reader.sectionInfo().section.size();
    ASSERT_LT(names.size(), section / 8 + 1);
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 6), kSampleTypeNames);
    EXPECT_EQ(reader.typeName(65536), "0");
    EXPECT_EQ(reader.typeName(65537), "");

    std::vector<ResourceRecord> records;
    ASSERT_EQ(reader.listResources(4, records), 1 + 65535);
    ASSERT_LT(records.size(), section / 8 + 1);
    EXPECT_EQ(records[0].name, "MAIN");
    EXPECT_EQ(records[1].name, "7");
    const std::optional<ResourceRecord> last = reader.record(4, 65536);
    ASSERT_TRUE(last);
    EXPECT_EQ(last->name, "0");
    EXPECT_EQ(last->handle, resourceHandle(4, 65536));
    EXPECT_EQ(reader.record(4, 2)->name, "7");
    EXPECT_FALSE(reader.record(4, 65537));
    EXPECT_FALSE(reader.record(4, 0));

    // The icon groups of such a file are still found and cut as before.
    std::vector<ResourceRecord> singles;
    EXPECT_EQ(reader.listIconGroups(0, singles), 1 + 65535);
    EXPECT_EQ(singles.size(), records.size());
}

// Cutting an image anywhere never reads outside it; once every directory is whole, each
// resource's data are the start of its full data.
TEST(PeResourceReader, CutImagesGiveCutData) {
    Bytes full = buildImage(sampleTree());
    PeResourceReader whole = loadedReader(full);
    const SectionInfo& info = whole.sectionInfo();
    std::size_t directoriesEnd = full.size();
    for (int t = 1; t <= 6; ++t) {
        for (int j = 1; j <= static_cast<int>(resourceCount(info, t)); ++j) {
            std::size_t at = resourceData(info, t, j).data() - info.image.bytes.data();
            directoriesEnd = std::min(directoriesEnd, at);
        }
    }
    for (std::size_t length = 0; length <= full.size(); ++length) {
        Bytes cut(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(length));
        PeResourceReader reader;
        if (!reader.load(shareBytes(cut))) continue;
        int types = static_cast<int>(listed(reader).size());
        for (int t = 1; t <= types; ++t) {
            std::vector<ResourceRecord> records;
            reader.listResources(t, records);
            for (std::size_t j = 1; j <= records.size() && length >= directoriesEnd; ++j) {
                Bytes part = reader.dataByHandle(t * 10000 + static_cast<int>(j));
                Bytes all = whole.dataByHandle(t * 10000 + static_cast<int>(j));
                ASSERT_LE(part.size(), all.size()) << length;
                ASSERT_TRUE(std::equal(part.begin(), part.end(), all.begin())) << length;
            }
        }
    }
}

}  // namespace
}  // namespace tavo
