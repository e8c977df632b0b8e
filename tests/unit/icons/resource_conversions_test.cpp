// Bitmaps, string tables and the group-directory field readers.
#include <gtest/gtest.h>

#include "icons/bitmap_file.h"
#include "icons/group_fields.h"
#include "icons/string_table_text.h"
#include "test_image.h"

namespace tavo {
namespace {

struct DibCase {
    std::int32_t width, height;
    std::uint16_t bits;
    std::uint32_t compression, coloursUsed;
    std::uint32_t pixelOffset;
    std::int32_t writtenHeight;
};

Bytes dib(const DibCase& c, std::size_t pixels) {
    Bytes out;
    appendU32(out, 40);
    appendU32(out, static_cast<std::uint32_t>(c.width));
    appendU32(out, static_cast<std::uint32_t>(c.height));
    appendU16(out, 1);
    appendU16(out, c.bits);
    appendU32(out, c.compression);
    out.resize(32);
    appendU32(out, c.coloursUsed);
    out.resize(40 + pixels, 0xAB);
    return out;
}

TEST(BitmapFile, AddsAFileHeaderThatPointsAtThePixels) {
    constexpr std::uint32_t kBitFields = 3;
    for (const DibCase& c : {
             DibCase{10, 10, 8, 0, 0, 1078, 10},    // a full table of 256 colours
             DibCase{10, 10, 24, 0, 0, 54, 10},
             DibCase{10, 10, 1, 0, 0, 62, 10},
             DibCase{10, 10, 4, 0, 0, 118, 10},
             DibCase{10, 10, 8, 0, 16, 118, 10},    // 16 colours stored
             DibCase{10, 10, 8, 0, 256, 1078, 10},
             DibCase{10, 10, 16, kBitFields, 0, 66, 10},  // three colour masks
             DibCase{10, 10, 32, 0, 0, 54, 10},
             DibCase{16, 32, 24, 0, 0, 54, 16},     // an icon-style bitmap counting its mask
             DibCase{16, 16, 24, 0, 0, 54, 16},
             DibCase{16, -32, 24, 0, 0, 54, -32},   // top-down
         }) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " " << c.bits << " bits, "
                                        << c.coloursUsed << " colours");
        Bytes bitmap = dib(c, 300);
        Bytes file = bitmapFile(bitmap);
        ASSERT_EQ(file.size(), bitmap.size() + 14);
        ByteReader header(file);
        EXPECT_EQ(test::textOf(ByteView(file).first(2)), "BM");
        EXPECT_EQ(header.u32(2), file.size());
        EXPECT_EQ(header.u32(6), 0u);
        EXPECT_EQ(header.u32(10), c.pixelOffset);
        EXPECT_EQ(static_cast<std::int32_t>(header.u32(14 + 8)), c.writtenHeight);
        Bytes rest(file.begin() + 14, file.end());
        test::put32(bitmap, 8, static_cast<std::uint32_t>(c.writtenHeight));
        EXPECT_EQ(rest, bitmap);
    }
}

TEST(BitmapFile, AShortBitmapIsNotLengthened) {
    Bytes file = bitmapFile(Bytes{40, 0, 0, 0, 8, 0, 0, 0, 16, 0});
    EXPECT_EQ(file.size(), 24u);
    EXPECT_EQ(ByteReader(file).u32(2), 24u);
    EXPECT_EQ(file[14 + 8], 8);  // 16 high, 8 wide: halved
}

Bytes stringBlock(const std::vector<std::u16string>& strings) {
    Bytes block;
    for (const std::u16string& s : strings) {
        appendU16(block, static_cast<std::uint16_t>(s.size()));
        for (char16_t unit : s) appendU16(block, unit);
    }
    return block;
}

TEST(StringTableText, NumbersEachNonEmptyStringOfTheBlock) {
    std::vector<std::u16string> sixteen(16);
    sixteen[0] = u"first";
    sixteen[15] = u"last";
    struct Case {
        Bytes block;
        int number;
        std::string text;
    };
    for (const Case& c : {
             Case{stringBlock({u"A", u"", u"B"}), 1, "0,\"A\"\r\n2,\"B\"\r\n"},
             Case{stringBlock(sixteen), 3, "32,\"first\"\r\n47,\"last\"\r\n"},
             Case{stringBlock({u"工具"}), 1, "0,\"工具\"\r\n"},
             Case{stringBlock({u"a", u"b", u"c", u"d", u"e", u"f", u"g", u"h", u"i", u"j", u"k",
                               u"l", u"m", u"n", u"o", u"p", u"past the sixteenth"}),
                  1, "0,\"a\"\r\n1,\"b\"\r\n2,\"c\"\r\n3,\"d\"\r\n4,\"e\"\r\n5,\"f\"\r\n"
                     "6,\"g\"\r\n7,\"h\"\r\n8,\"i\"\r\n9,\"j\"\r\n10,\"k\"\r\n11,\"l\"\r\n"
                     "12,\"m\"\r\n13,\"n\"\r\n14,\"o\"\r\n15,\"p\"\r\n"},
             Case{{}, 1, ""},
         }) {
        EXPECT_EQ(stringTableText(c.block, c.number), c.text);
    }
}

TEST(StringTableText, ALengthPastTheEndCountsAsZero) {
    // "X", then a length of 100 with two units behind it: the reading goes on 2 bytes later,
    // inside those units, which again reach past the end.
    Bytes block = stringBlock({u"X"});
    appendU16(block, 100);
    appendU16(block, 3);
    appendU16(block, u'Y');
    EXPECT_EQ(stringTableText(block, 1), "0,\"X\"\r\n");
}

Bytes iconGroup() {
    Bytes g{0, 0, 1, 0, 2, 0};
    appendBytes(g, Bytes{48, 32, 16, 0, 1, 0, 32, 0, 0x10, 0x27, 0, 0, 5, 0});
    appendBytes(g, Bytes{0, 0, 0, 0, 1, 0, 32, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF});
    return g;
}

TEST(GroupFields, ReadTheStoredGroupBySelector) {
    Bytes stored;
    const Bytes group = iconGroup();
    EXPECT_EQ(iconGroupField(stored, group, 0, 0), 0);
    struct Case {
        int entry, selector;
        std::int64_t value;
    };
    for (Case c : {Case{0, 1, 1}, Case{0, 2, 2}, Case{1, 3, 48}, Case{1, 4, 32}, Case{1, 5, 16},
                   Case{1, 6, 10000}, Case{1, 7, 5}, Case{2, 6, 0xFFFFFFFF}, Case{2, 7, 0xFFFF},
                   Case{3, 6, 0}, Case{0, 3, 0}, Case{1, 8, -1}, Case{1, 9, -1}, Case{1, -1, -1}}) {
        EXPECT_EQ(iconGroupField(stored, {}, c.entry, c.selector), c.value)
            << "entry " << c.entry << " selector " << c.selector;
    }

    Bytes cursorStored;
    EXPECT_EQ(cursorGroupField(cursorStored, group, 0, 0), 0);
    for (Case c : {Case{0, 2, 2}, Case{1, 3, 48 | 32 << 8}, Case{1, 4, 16}, Case{1, 5, 1},
                   Case{1, 6, 32}, Case{1, 7, 10000}, Case{1, 8, 5}, Case{1, 9, -1}}) {
        EXPECT_EQ(cursorGroupField(cursorStored, {}, c.entry, c.selector), c.value)
            << "entry " << c.entry << " selector " << c.selector;
    }
}

TEST(GroupFields, EachReaderKeepsItsOwnCopy) {
    Bytes icon, cursor;
    Bytes group = iconGroup();
    iconGroupField(icon, group, 0, 0);
    cursorGroupField(cursor, Bytes{0, 0, 2, 0, 7, 0}, 0, 0);
    group[4] = 99;  // the caller's bytes change; the stored copy does not
    EXPECT_EQ(iconGroupField(icon, group, 0, 2), 2);
    EXPECT_EQ(cursorGroupField(cursor, group, 0, 2), 7);
    EXPECT_EQ(iconGroupField(icon, {}, 0, 0), 0);  // a new group replaces the copy
    EXPECT_EQ(iconGroupField(icon, group, 0, 2), 0);
}

}  // namespace
}  // namespace tavo
