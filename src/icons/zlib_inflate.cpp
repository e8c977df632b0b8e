#include "icons/zlib_inflate.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace tavo {
namespace {

// Bits in the order deflate packs them (the least significant first), read across the parts.
// Past the input's end it gives zeros and remembers the overrun, so a decoder needs no test for
// the end inside its loops; the caller refuses the stream afterwards.
class BitReader {
public:
    explicit BitReader(std::span<const std::span<const std::uint8_t>> parts) : parts_(parts) {}

    std::uint32_t peek(unsigned count) {
        fill(count);
        return static_cast<std::uint32_t>(buffer_ & ((std::uint64_t{1} << count) - 1));
    }
    void drop(unsigned count) {
        buffer_ >>= count;
        held_ -= count;
    }
    std::uint32_t take(unsigned count) {
        const std::uint32_t value = peek(count);
        drop(count);
        return value;
    }
    void toByteBoundary() { drop(held_ % 8); }
    bool overran() const { return overrun_ > 0 && held_ < overrun_; }
    // Whole bytes neither read nor held: the input left after the stream.
    bool atEnd() const {
        if (held_ > overrun_) return false;
        for (std::size_t p = part_; p < parts_.size(); ++p) {
            if (parts_[p].size() > (p == part_ ? at_ : 0)) return false;
        }
        return true;
    }

private:
    void fill(unsigned count) {
        while (held_ < count) {
            buffer_ |= std::uint64_t{nextByte()} << held_;
            held_ += 8;
        }
    }
    std::uint8_t nextByte() {
        while (part_ < parts_.size() && at_ == parts_[part_].size()) {
            ++part_;
            at_ = 0;
        }
        if (part_ == parts_.size()) {
            overrun_ += 8;
            return 0;
        }
        return parts_[part_][at_++];
    }

    std::span<const std::span<const std::uint8_t>> parts_;
    std::size_t part_ = 0;
    std::size_t at_ = 0;
    std::uint64_t buffer_ = 0;
    unsigned held_ = 0;
    unsigned overrun_ = 0;  // zero bits given past the end that are still held
};

constexpr unsigned kMaxBits = 15;
constexpr unsigned kFastBits = 10;

// A canonical Huffman code: a table indexed by the next kFastBits input bits for the codes that
// short, and the counts and sorted symbols to decode longer ones bit by bit.
struct Huffman {
    std::array<std::uint16_t, 1u << kFastBits> fast{};  // symbol << 4 | length; 0: longer
    std::array<std::uint16_t, kMaxBits + 1> counts{};
    std::array<std::uint16_t, 288> symbols{};
};

std::uint32_t reversed(std::uint32_t code, unsigned length) {
    std::uint32_t out = 0;
    for (unsigned k = 0; k < length; ++k) out = out << 1 | (code >> k & 1);
    return out;
}

// False for an over-subscribed code. An incomplete one is kept: a code it lacks is refused
// when it is met.
bool build(Huffman& h, std::span<const std::uint8_t> lengths) {
    h = Huffman{};
    for (std::uint8_t length : lengths) ++h.counts[length];
    h.counts[0] = 0;
    int left = 1;
    for (unsigned len = 1; len <= kMaxBits; ++len) {
        left = left * 2 - h.counts[len];
        if (left < 0) return false;
    }
    std::array<std::uint16_t, kMaxBits + 2> offsets{};
    for (unsigned len = 1; len <= kMaxBits; ++len) offsets[len + 1] = offsets[len] + h.counts[len];
    std::array<std::uint32_t, kMaxBits + 1> next{};
    std::uint32_t code = 0;
    for (unsigned len = 1; len <= kMaxBits; ++len) {
        code = (code + h.counts[len - 1]) << 1;
        next[len] = code;
    }
    for (std::size_t symbol = 0; symbol < lengths.size(); ++symbol) {
        const unsigned len = lengths[symbol];
        if (len == 0) continue;
        h.symbols[offsets[len]++] = static_cast<std::uint16_t>(symbol);
        const std::uint32_t bits = reversed(next[len]++, len);
        if (len > kFastBits) continue;
        for (std::uint32_t k = bits; k < (1u << kFastBits); k += 1u << len) {
            h.fast[k] = static_cast<std::uint16_t>(symbol << 4 | len);
        }
    }
    return true;
}

// The next symbol, or -1 for a code the table does not have.
int decode(BitReader& in, const Huffman& h) {
    const std::uint16_t entry = h.fast[in.peek(kFastBits)];
    if (entry != 0) {
        in.drop(entry & 15);
        return entry >> 4;
    }
    int code = 0, first = 0, index = 0;
    for (unsigned len = 1; len <= kMaxBits; ++len) {
        code |= static_cast<int>(in.take(1));
        const int count = h.counts[len];
        if (code - first < count) return h.symbols[static_cast<std::size_t>(index + code - first)];
        index += count;
        first = (first + count) << 1;
        code <<= 1;
    }
    return -1;
}

constexpr std::array<std::uint16_t, 29> kLengthBase{3,  4,  5,  6,  7,  8,  9,  10, 11, 13,
                                                    15, 17, 19, 23, 27, 31, 35, 43, 51, 59,
                                                    67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<std::uint8_t, 29> kLengthExtra{0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                                    2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::array<std::uint16_t, 30> kDistanceBase{
    1,   2,   3,   4,   5,   7,    9,    13,   17,   25,   33,   49,   65,    97,    129,
    193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<std::uint8_t, 30> kDistanceExtra{0, 0, 0, 0, 1, 1, 2, 2,  3,  3,
                                                      4, 4, 5, 5, 6, 6, 7, 7,  8,  8,
                                                      9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

class Inflater {
public:
    Inflater(BitReader& in, std::span<std::uint8_t> out) : in_(in), out_(out) {}

    bool blocks() {
        bool last = false;
        while (!last) {
            last = in_.take(1) == 1;
            const std::uint32_t type = in_.take(2);
            const bool ok = type == 0 ? stored() : type == 1 ? fixed() : type == 2 && dynamic();
            if (!ok || in_.overran()) return false;
        }
        return written_ == out_.size();
    }

private:
    bool stored() {
        in_.toByteBoundary();
        const std::uint32_t length = in_.take(16);
        if ((in_.take(16) ^ 0xFFFF) != length || out_.size() - written_ < length) return false;
        for (std::uint32_t k = 0; k < length; ++k) out_[written_++] = static_cast<std::uint8_t>(in_.take(8));
        return true;
    }

    bool fixed() {
        std::array<std::uint8_t, 288> lengths{};
        for (std::size_t s = 0; s < 288; ++s) lengths[s] = s < 144 ? 8 : s < 256 ? 9 : s < 280 ? 7 : 8;
        std::array<std::uint8_t, 30> distances{};
        distances.fill(5);
        return build(literals_, lengths) && build(distances_, distances) && codes();
    }

    bool dynamic() {
        const std::uint32_t literalCount = in_.take(5) + 257;
        const std::uint32_t distanceCount = in_.take(5) + 1;
        const std::uint32_t lengthCount = in_.take(4) + 4;
        if (literalCount > 286 || distanceCount > 30) return false;
        static constexpr std::array<std::uint8_t, 19> kOrder{16, 17, 18, 0, 8,  7, 9,  6, 10, 5,
                                                             11, 4,  12, 3, 13, 2, 14, 1, 15};
        std::array<std::uint8_t, 19> lengthLengths{};
        for (std::uint32_t k = 0; k < lengthCount; ++k) lengthLengths[kOrder[k]] = static_cast<std::uint8_t>(in_.take(3));
        Huffman lengthCode;
        if (!build(lengthCode, lengthLengths)) return false;
        std::array<std::uint8_t, 286 + 30> lengths{};
        const std::uint32_t total = literalCount + distanceCount;
        for (std::uint32_t k = 0; k < total;) {
            const int symbol = decode(in_, lengthCode);
            if (symbol < 0 || in_.overran()) return false;
            if (symbol < 16) {
                lengths[k++] = static_cast<std::uint8_t>(symbol);
                continue;
            }
            if (symbol == 16 && k == 0) return false;
            const std::uint8_t value = symbol == 16 ? lengths[k - 1] : 0;
            const std::uint32_t repeat = symbol == 16 ? 3 + in_.take(2)
                                         : symbol == 17 ? 3 + in_.take(3)
                                                        : 11 + in_.take(7);
            if (total - k < repeat) return false;
            for (std::uint32_t r = 0; r < repeat; ++r) lengths[k++] = value;
        }
        if (lengths[256] == 0) return false;  // no end of block
        const std::span<const std::uint8_t> all(lengths);
        return build(literals_, all.first(literalCount)) &&
               build(distances_, all.subspan(literalCount, distanceCount)) && codes();
    }

    bool codes() {
        for (;;) {
            const int symbol = decode(in_, literals_);
            if (symbol < 0 || in_.overran()) return false;
            if (symbol < 256) {
                if (written_ == out_.size()) return false;
                out_[written_++] = static_cast<std::uint8_t>(symbol);
                continue;
            }
            if (symbol == 256) return true;
            if (symbol > 285) return false;
            const std::size_t l = static_cast<std::size_t>(symbol - 257);
            const std::uint32_t length = kLengthBase[l] + in_.take(kLengthExtra[l]);
            const int d = decode(in_, distances_);
            if (d < 0 || d > 29) return false;
            const std::uint32_t distance =
                kDistanceBase[static_cast<std::size_t>(d)] + in_.take(kDistanceExtra[static_cast<std::size_t>(d)]);
            if (distance > written_ || out_.size() - written_ < length) return false;
            for (std::uint32_t k = 0; k < length; ++k, ++written_) out_[written_] = out_[written_ - distance];
        }
    }

    BitReader& in_;
    std::span<std::uint8_t> out_;
    std::size_t written_ = 0;
    Huffman literals_;
    Huffman distances_;
};

}  // namespace

std::uint32_t adler32(std::span<const std::uint8_t> bytes) {
    constexpr std::uint32_t kBase = 65521;
    constexpr std::size_t kRun = 5552;  // the most bytes before the sums can overflow
    std::uint32_t a = 1, b = 0;
    for (std::size_t at = 0; at < bytes.size(); at += kRun) {
        for (std::uint8_t byte : bytes.subspan(at, std::min(kRun, bytes.size() - at))) {
            a += byte;
            b += a;
        }
        a %= kBase;
        b %= kBase;
    }
    return b << 16 | a;
}

bool inflateZlibExactly(std::span<const std::span<const std::uint8_t>> parts,
                        std::span<std::uint8_t> out) {
    BitReader in(parts);
    const std::uint32_t method = in.take(8);
    const std::uint32_t flags = in.take(8);
    // Deflate with a window of at most 32 KiB, a sound header check, no preset dictionary.
    if ((method & 15) != 8 || (method >> 4) > 7 || (method << 8 | flags) % 31 != 0 ||
        (flags & 0x20) != 0) {
        return false;
    }
    Inflater inflater(in, out);
    if (!inflater.blocks()) return false;
    in.toByteBoundary();
    std::uint32_t check = 0;
    for (int k = 0; k < 4; ++k) check = check << 8 | in.take(8);
    return !in.overran() && in.atEnd() && check == adler32(out);
}

}  // namespace tavo
