// The launcher's inflate over streams written here with the fixed codes, where every literal and
// match is placed by hand: matches of every short distance ending at the end of the buffer or
// just before it (where copying a word at a time would overshoot), every length and distance
// code, the unused codes, and a stream split into parts at every byte. And the Adler-32 against its definition, a byte at a time, across the lengths
// where a faster sum changes step.
#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "icons/adler32.h"
#include "icons/zlib_inflate.h"

namespace tavo {
namespace {

using Bytes = std::vector<std::uint8_t>;

std::uint32_t adlerByDefinition(const Bytes& bytes) {
    std::uint32_t a = 1, b = 0;
    for (std::uint8_t byte : bytes) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    return b << 16 | a;
}

// A zlib stream of one block with the fixed codes, written literal by literal and match by
// match; `expected` gets the bytes it inflates to.
class FixedStream {
public:
    FixedStream() {
        bits(1, 1);  // the last block
        bits(1, 2);  // with the fixed codes
    }
    void literal(std::uint8_t byte) {
        if (byte < 144) code(0x30 + byte, 8);
        else code(0x190 + (byte - 144), 9);
        expected.push_back(byte);
    }
    void match(unsigned length, unsigned distance) {
        static const unsigned kLengthBase[] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,
                                               15, 17, 19, 23, 27, 31, 35, 43, 51,  59,
                                               67, 83, 99, 115, 131, 163, 195, 227, 258};
        static const unsigned kDistanceBase[] = {1,    2,    3,    4,    5,    7,     9,     13,
                                                 17,   25,   33,   49,   65,   97,    129,   193,
                                                 257,  385,  513,  769,  1025, 1537,  2049,  3073,
                                                 4097, 6145, 8193, 12289, 16385, 24577};
        unsigned l = 28;
        while (kLengthBase[l] > length) --l;
        const unsigned symbol = 257 + l;
        if (symbol < 280) code(symbol - 256, 7);
        else code(0xC0 + (symbol - 280), 8);
        const unsigned lengthExtra = l < 8 || l == 28 ? 0 : (l - 4) / 4;
        bits(length - kLengthBase[l], lengthExtra);
        unsigned d = 29;
        while (kDistanceBase[d] > distance) --d;
        code(d, 5);
        bits(distance - kDistanceBase[d], d < 4 ? 0 : (d - 2) / 2);
        for (unsigned k = 0; k < length; ++k) {
            const std::uint8_t byte = distance <= expected.size() ? expected[expected.size() - distance] : 0;
            expected.push_back(byte);
        }
    }
    // A length symbol and a distance code as they stand, for those the format leaves unused
    // (286, 287; 30, 31), with no extra bits.
    void unusedMatch(unsigned lengthSymbol, unsigned distanceCode) {
        if (lengthSymbol < 280) code(lengthSymbol - 256, 7);
        else code(0xC0 + (lengthSymbol - 280), 8);
        code(distanceCode, 5);
    }

    Bytes finished() {
        code(0, 7);  // end of block
        if (used_ > 0) stream_.push_back(static_cast<std::uint8_t>(pending_));
        Bytes out{0x78, 0x01};
        out.insert(out.end(), stream_.begin(), stream_.end());
        const std::uint32_t check = adlerByDefinition(expected);
        for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(check >> shift));
        return out;
    }

    Bytes expected;

private:
    // Huffman codes go most significant bit first, other fields least significant first.
    void code(unsigned value, unsigned length) {
        for (unsigned k = length; k-- > 0;) bits(value >> k & 1, 1);
    }
    void bits(unsigned value, unsigned count) {
        for (unsigned k = 0; k < count; ++k) {
            pending_ |= (value >> k & 1) << used_;
            if (++used_ == 8) {
                stream_.push_back(static_cast<std::uint8_t>(pending_));
                pending_ = used_ = 0;
            }
        }
    }
    Bytes stream_;
    unsigned pending_ = 0, used_ = 0;
};

bool inflatesTo(std::span<const std::span<const std::uint8_t>> parts, const Bytes& expected,
                std::size_t size) {
    Bytes out(size);
    return inflateZlibExactly(parts, out) && out == expected;
}

// Each match follows enough literals to reach back, and is followed by 0 to 17 literals, so
// that it ends at the buffer's end, within a word or two of it, or further.
TEST(Inflate, MatchesOfEveryShortDistanceNearTheEnd) {
    for (unsigned distance : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u, 9u, 12u, 15u, 16u, 17u, 31u, 32u, 300u}) {
        for (unsigned length : {3u, 4u, 7u, 8u, 9u, 15u, 16u, 17u, 100u, 258u}) {
            for (unsigned after = 0; after < 18; ++after) {
                FixedStream s;
                for (unsigned k = 0; k < distance; ++k) s.literal(static_cast<std::uint8_t>(k * 37 + 200));
                s.match(length, distance);
                for (unsigned k = 0; k < after; ++k) s.literal(static_cast<std::uint8_t>(k));
                const Bytes stream = s.finished();
                const std::span<const std::uint8_t> parts[] = {stream};
                const std::string where = "distance " + std::to_string(distance) + " length " +
                                          std::to_string(length) + " then " + std::to_string(after);
                EXPECT_TRUE(inflatesTo(parts, s.expected, s.expected.size())) << where;
                EXPECT_FALSE(inflatesTo(parts, s.expected, s.expected.size() - 1)) << where;
                EXPECT_FALSE(inflatesTo(parts, s.expected, s.expected.size() + 1)) << where;
            }
        }
    }
}

// Every length, and every distance code at both ends of its extra bits, over 32 KiB of bytes
// that differ from their neighbours, so that a wrong base or a wrong count of extra bits for
// any code gives other bytes or loses the stream.
TEST(Inflate, EveryLengthAndEveryDistanceCodeReadItsBaseAndExtraBits) {
    static const unsigned kDistanceBase[] = {1,    2,    3,    4,    5,    7,     9,     13,
                                             17,   25,   33,   49,   65,   97,    129,   193,
                                             257,  385,  513,  769,  1025, 1537,  2049,  3073,
                                             4097, 6145, 8193, 12289, 16385, 24577};
    FixedStream s;
    for (unsigned k = 0; k < 32768; ++k) s.literal(static_cast<std::uint8_t>(k * 7 + k / 251));
    for (unsigned length = 3; length <= 258; ++length) s.match(length, 1 + length * 97 % 32000);
    for (unsigned d = 0; d < 30; ++d) {
        const unsigned last = d + 1 < 30 ? kDistanceBase[d + 1] - 1 : 32768;
        s.match(3 + d, kDistanceBase[d]);
        s.match(4 + d, last);
    }
    const Bytes stream = s.finished();
    const std::span<const std::uint8_t> parts[] = {stream};
    EXPECT_TRUE(inflatesTo(parts, s.expected, s.expected.size()));
}

// The codes the fixed code has but the format leaves unused are refused where they stand.
TEST(Inflate, UnusedLengthSymbolsAndDistanceCodesAreRefused) {
    const std::pair<unsigned, unsigned> unused[] = {{286, 0}, {287, 0}, {257, 30}, {257, 31}};
    for (auto [lengthSymbol, distanceCode] : unused) {
        FixedStream s;
        for (std::uint8_t byte : {1, 2, 3, 4}) s.literal(byte);
        s.unusedMatch(lengthSymbol, distanceCode);
        const Bytes stream = s.finished();
        const std::span<const std::uint8_t> parts[] = {stream};
        for (std::size_t size : {4u, 7u, 8u}) {
            Bytes out(size);
            EXPECT_FALSE(inflateZlibExactly(parts, out)) << lengthSymbol << ", " << distanceCode;
        }
    }
}

TEST(Inflate, AMatchReachingBeforeTheStartIsRefused) {
    FixedStream s;
    for (std::uint8_t byte : {1, 2, 3, 4}) s.literal(byte);
    s.match(10, 5);
    const Bytes stream = s.finished();
    const std::span<const std::uint8_t> parts[] = {stream};
    Bytes out(14);
    EXPECT_FALSE(inflateZlibExactly(parts, out));
}

// The word-at-a-time reading stops short of a part's end, and the byte-at-a-time reading
// carries on into the next part: the stream cut into two parts at every byte, and into three
// with an empty one between, reads the same; without its last byte, it is refused.
TEST(Inflate, AStreamSplitIntoPartsAtEveryByteReadsTheSame) {
    FixedStream s;
    for (int k = 0; k < 40; ++k) {
        s.literal(static_cast<std::uint8_t>(k * 53));
        if (k % 3 == 0) s.match(3 + k, 1 + k % 9);
        if (k % 7 == 6) s.literal(static_cast<std::uint8_t>(250 - k));
    }
    const Bytes stream = s.finished();
    const std::span<const std::uint8_t> whole(stream);
    for (std::size_t at = 0; at <= stream.size(); ++at) {
        const std::span<const std::uint8_t> two[] = {whole.first(at), whole.subspan(at)};
        EXPECT_TRUE(inflatesTo(two, s.expected, s.expected.size())) << "split at " << at;
        const std::span<const std::uint8_t> three[] = {whole.first(at), {}, whole.subspan(at)};
        EXPECT_TRUE(inflatesTo(three, s.expected, s.expected.size())) << "split at " << at;
        if (at == stream.size()) continue;
        const std::span<const std::uint8_t> cut[] = {whole.first(at),
                                                     whole.subspan(at, stream.size() - at - 1)};
        EXPECT_FALSE(inflatesTo(cut, s.expected, s.expected.size())) << "cut, split at " << at;
    }
}

TEST(Adler32, EveryLengthSumsAsTheDefinitionDoes) {
    for (std::size_t length : {0u, 1u, 15u, 16u, 17u, 31u, 33u, 5551u, 5552u, 5553u, 5568u,
                               3u * 5552u + 17u, 100000u}) {
        for (bool highest : {true, false}) {  // all 0xFF bytes make the sums largest
            Bytes bytes(length);
            for (std::size_t k = 0; k < length; ++k) {
                bytes[k] = highest ? 0xFF : static_cast<std::uint8_t>(k * 131 + k / 7);
            }
            EXPECT_EQ(adler32(bytes), adlerByDefinition(bytes)) << length << " " << highest;
        }
    }
}

}  // namespace
}  // namespace tavo
