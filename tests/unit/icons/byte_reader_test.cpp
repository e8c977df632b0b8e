#include "icons/byte_reader.h"

#include <gtest/gtest.h>

namespace tavo {
namespace {

TEST(ByteReader, FieldsPastTheEndSeeZeroBytesForTheMissingPart) {
    const Bytes bytes{0x11, 0x22, 0x33, 0x44, 0x55};
    ByteReader reader(bytes);
    struct Case {
        std::uint64_t offset;
        std::uint32_t u32;
        std::uint16_t u16;
    };
    for (Case c : {Case{0, 0x44332211, 0x2211}, Case{1, 0x55443322, 0x3322},
                   Case{2, 0x00554433, 0x4433}, Case{4, 0x00000055, 0x0055},
                   Case{5, 0, 0}, Case{kNowhere + 12, 0, 0}, Case{UINT64_MAX, 0, 0}}) {
        SCOPED_TRACE(c.offset);
        EXPECT_EQ(reader.u32(c.offset), c.u32);
        EXPECT_EQ(reader.u16(c.offset), c.u16);
    }
}

TEST(ByteReader, RunsAreCutAtTheEnd) {
    const Bytes bytes{1, 2, 3, 4};
    ByteReader reader(bytes);
    EXPECT_EQ(Bytes(reader.run(1, 2).begin(), reader.run(1, 2).end()), (Bytes{2, 3}));
    EXPECT_EQ(reader.run(2, 100).size(), 2u);
    EXPECT_EQ(reader.run(2, UINT64_MAX).size(), 2u);
    EXPECT_TRUE(reader.run(4, 1).empty());
    EXPECT_TRUE(reader.run(UINT64_MAX, UINT64_MAX).empty());
}

TEST(ByteReader, PositionsBelowOneLieNowhere) {
    EXPECT_EQ(entryOffset(6, 1, 14), 6u);
    EXPECT_EQ(entryOffset(6, 3, 14), 34u);
    EXPECT_EQ(entryOffset(6, 0, 14), kNowhere);
    EXPECT_EQ(entryOffset(6, -7, 14), kNowhere);
}

}  // namespace
}  // namespace tavo
