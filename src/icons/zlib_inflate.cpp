#include "icons/zlib_inflate.h"

#include "icons/adler32.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstring>

namespace tavo {
namespace {

// Bits in the order deflate packs them (the least significant first), read across the parts.
// Past the input's end it gives zeros and remembers the overrun, so a decoder needs no test for
// the end inside its loops; the caller refuses the stream afterwards.
//
// refill() tops the buffer up to at least 56 bits, enough for a length and a distance with their
// extra bits (48 at most): within a part with 8 bytes left by one unaligned load, which leaves
// the bits above those held as the next bytes of the part (an OR of the same bytes later changes
// nothing); otherwise, at the end of a part and past the input's end, a byte at a time.
class BitReader {
public:
    explicit BitReader(std::span<const std::span<const std::uint8_t>> parts) : parts_(parts) {
        if (!parts_.empty()) enter(0);
    }

    void refill() {
        if (std::endian::native == std::endian::little && end_ - next_ >= 8) {
            std::uint64_t word;
            std::memcpy(&word, next_, 8);
            buffer_ |= word << held_;
            next_ += (63 - held_) / 8;
            held_ |= 56;
            return;
        }
        fill(56);
    }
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
        if (held_ > overrun_ || next_ != end_) return false;
        for (std::size_t p = part_ + 1; p < parts_.size(); ++p) {
            if (!parts_[p].empty()) return false;
        }
        return true;
    }

private:
    void enter(std::size_t part) {
        part_ = part;
        next_ = parts_[part].data();
        end_ = next_ + parts_[part].size();
    }
    void fill(unsigned count) {
        while (held_ < count) {
            buffer_ |= std::uint64_t{nextByte()} << held_;
            held_ += 8;
        }
    }
    std::uint8_t nextByte() {
        while (next_ == end_ && part_ + 1 < parts_.size()) enter(part_ + 1);
        if (next_ == end_) {
            overrun_ += 8;
            return 0;
        }
        return *next_++;
    }

    std::span<const std::span<const std::uint8_t>> parts_;
    std::size_t part_ = 0;
    const std::uint8_t* next_ = nullptr;  // within parts_[part_]
    const std::uint8_t* end_ = nullptr;
    std::uint64_t buffer_ = 0;
    unsigned held_ = 0;
    unsigned overrun_ = 0;  // zero bits given past the end that are still held
};

constexpr unsigned kMaxBits = 15;
constexpr unsigned kFastBits = 10;

// What a code means, in one word, so that a match's length and distance each take one table
// read instead of a symbol and then its base and extra bits: the code's length in bits 0-3,
// the extra bits that follow it in bits 4-7, its kind in bits 8-9 and its value from bit 16 (a
// literal's byte or a symbol of the code lengths' alphabet; the base of a length or distance).
enum Kind : std::uint32_t { kPlain = 0, kBase = 1 << 8, kEndOfBlock = 2 << 8, kRefused = 3 << 8 };
constexpr std::uint32_t kKindMask = 3 << 8;

std::uint32_t meaning(std::uint32_t value, std::uint32_t extra, Kind kind) {
    return value << 16 | extra << 4 | kind;
}
std::uint32_t value(std::uint32_t entry) { return entry >> 16; }
unsigned extraBits(std::uint32_t entry) { return entry >> 4 & 15; }
Kind kind(std::uint32_t entry) { return static_cast<Kind>(entry & kKindMask); }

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

// The three alphabets: code lengths (symbols as they are), literals and lengths, distances.
enum class Alphabet { kCodeLengths, kLiterals, kDistances };

std::uint32_t meaningOf(Alphabet alphabet, std::size_t symbol) {
    switch (alphabet) {
        case Alphabet::kCodeLengths: return meaning(static_cast<std::uint32_t>(symbol), 0, kPlain);
        case Alphabet::kLiterals:
            if (symbol < 256) return meaning(static_cast<std::uint32_t>(symbol), 0, kPlain);
            if (symbol == 256) return meaning(0, 0, kEndOfBlock);
            if (symbol > 285) return meaning(0, 0, kRefused);
            return meaning(kLengthBase[symbol - 257], kLengthExtra[symbol - 257], kBase);
        case Alphabet::kDistances:
            if (symbol > 29) return meaning(0, 0, kRefused);
            return meaning(kDistanceBase[symbol], kDistanceExtra[symbol], kBase);
    }
    return meaning(0, 0, kRefused);
}

// A canonical Huffman code: a table indexed by the next kFastBits input bits for the codes that
// short, and the counts and the meanings in symbol order to decode longer ones bit by bit.
struct Huffman {
    std::array<std::uint32_t, 1u << kFastBits> fast{};  // meaning | length; 0: longer
    std::array<std::uint16_t, kMaxBits + 1> counts{};
    std::array<std::uint32_t, 288> meanings{};
};

std::uint32_t reversed(std::uint32_t code, unsigned length) {
    std::uint32_t out = 0;
    for (unsigned k = 0; k < length; ++k) out = out << 1 | (code >> k & 1);
    return out;
}

// False for an over-subscribed code. An incomplete one is kept: a code it lacks is refused
// when it is met.
bool build(Huffman& h, std::span<const std::uint8_t> lengths, Alphabet alphabet) {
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
        const std::uint32_t entry = meaningOf(alphabet, symbol);
        h.meanings[offsets[len]++] = entry;
        const std::uint32_t bits = reversed(next[len]++, len);
        if (len > kFastBits) continue;
        for (std::uint32_t k = bits; k < (1u << kFastBits); k += 1u << len) h.fast[k] = entry | len;
    }
    return true;
}

// A code longer than the table's, from the next kMaxBits input bits: its meaning | length, or
// a refusal of length 0 for a code the table does not have.
std::uint32_t longCode(const Huffman& h, std::uint32_t bits) {
    int code = 0, first = 0, index = 0;
    for (unsigned len = 1; len <= kMaxBits; ++len) {
        code |= static_cast<int>(bits >> (len - 1) & 1);
        const int count = h.counts[len];
        if (code - first < count) return h.meanings[static_cast<std::size_t>(index + code - first)] | len;
        index += count;
        first = (first + count) << 1;
        code <<= 1;
    }
    return meaning(0, 0, kRefused);
}

// The next code's meaning, its bits dropped from the input (not its extra bits).
inline std::uint32_t decode(BitReader& in, const Huffman& h) {
    std::uint32_t entry = h.fast[in.peek(kFastBits)];
    if (entry == 0) [[unlikely]] entry = longCode(h, in.peek(kMaxBits));
    in.drop(entry & 15);
    return entry;
}

// A length's or distance's value: its base and the extra bits after its code.
inline std::size_t baseAndExtra(BitReader& in, std::uint32_t entry) {
    return value(entry) + in.take(extraBits(entry));
}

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
        return build(literals_, lengths, Alphabet::kLiterals) &&
               build(distances_, distances, Alphabet::kDistances) && codes();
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
        if (!build(lengthCode, lengthLengths, Alphabet::kCodeLengths)) return false;
        std::array<std::uint8_t, 286 + 30> lengths{};
        const std::uint32_t total = literalCount + distanceCount;
        for (std::uint32_t k = 0; k < total;) {
            const std::uint32_t entry = decode(in_, lengthCode);
            if (kind(entry) == kRefused || in_.overran()) return false;
            const std::uint32_t symbol = value(entry);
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
        return build(literals_, all.first(literalCount), Alphabet::kLiterals) &&
               build(distances_, all.subspan(literalCount, distanceCount), Alphabet::kDistances) &&
               codes();
    }

    // A block's literals and matches up to its end. The reader and the place in the output are
    // copies for the loop, which the compiler keeps in registers: the output's byte stores may
    // alias the members.
    bool codes() {
        BitReader in = in_;
        std::uint8_t* const start = out_.data();
        std::uint8_t* const end = start + out_.size();
        std::uint8_t* to = start + written_;
        bool ended = false;
        for (;;) {
            in.refill();
            std::uint32_t entry = decode(in, literals_);
            // The bits of a refill hold three literals (15 bits at most each): the first two
            // are written here without a refill.
            for (int more = 2; more > 0 && kind(entry) == kPlain && to != end; --more) {
                *to++ = static_cast<std::uint8_t>(value(entry));
                entry = decode(in, literals_);
            }
            if (kind(entry) == kRefused || in.overran()) break;
            if (kind(entry) == kPlain) {
                if (to == end) break;
                *to++ = static_cast<std::uint8_t>(value(entry));
                continue;
            }
            ended = kind(entry) == kEndOfBlock;
            if (ended || !match(in, entry, start, to, end)) break;
        }
        in_ = in;
        written_ = static_cast<std::size_t>(to - start);
        return ended;
    }

    // The match a length code starts, copied to `to`, which it moves past; false for a
    // distance or length the format or the output does not allow.
    bool match(BitReader& in, std::uint32_t lengthEntry, const std::uint8_t* start,
               std::uint8_t*& to, std::uint8_t* end) {
        const std::size_t length = baseAndExtra(in, lengthEntry);
        in.refill();  // literals before may have left too few bits for the distance
        const std::uint32_t distanceEntry = decode(in, distances_);
        if (kind(distanceEntry) != kBase) return false;
        const std::size_t distance = baseAndExtra(in, distanceEntry);
        if (distance > static_cast<std::size_t>(to - start) ||
            static_cast<std::size_t>(end - to) < length) {
            return false;
        }
        copyMatch(to, distance, length, static_cast<std::size_t>(end - to) - length);
        to += length;
        return true;
    }

    // Writes `length` bytes at `to` from `distance` back, where `slack` bytes of the buffer
    // follow the copy. With a word of slack, 8 bytes at a time, overshooting the copy by up to 7
    // bytes, which the output after it overwrites; 16 at a time where both the distance and
    // the slack allow (most matches of an icon's pixels reach back a row). A run of 1, 2 or 4
    // bytes (a repeated pixel of 4 bytes is common) fills a word that is stored again and
    // again; the other distances under 8 first write the bytes that make the repeating run
    // reach back a whole number of runs of at least 8, after which each word copies from that
    // far back.
    static void copyMatch(std::uint8_t* to, std::size_t distance, std::size_t length,
                          std::size_t slack) {
        std::uint8_t* const end = to + length;
        if (slack < 8) {
            for (; to != end; ++to) *to = *(to - distance);
            return;
        }
        if (std::endian::native == std::endian::little &&
            (distance == 1 || distance == 2 || distance == 4)) {
            std::uint64_t run = 0;
            std::memcpy(&run, to - distance, distance);
            const std::uint64_t word = run * (distance == 1   ? 0x0101010101010101u
                                              : distance == 2 ? 0x0001000100010001u
                                                              : 0x0000000100000001u);
            for (; to < end; to += 8) std::memcpy(to, &word, 8);
            return;
        }
        if (distance >= 16 && slack >= 16) {
            for (; to < end; to += 16) std::memcpy(to, to - distance, 16);
            return;
        }
        if (distance < 8) {
            const std::size_t reach = (8 + distance - 1) / distance * distance;
            for (const std::uint8_t* lead = to + std::min(length, reach - distance); to != lead; ++to) {
                *to = *(to - distance);
            }
            distance = reach;
        }
        for (; to < end; to += 8) std::memcpy(to, to - distance, 8);
    }

    BitReader& in_;
    std::span<std::uint8_t> out_;
    std::size_t written_ = 0;
    Huffman literals_;
    Huffman distances_;
};

}  // namespace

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
