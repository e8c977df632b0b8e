#pragma once
// Bounded reading of little-endian fields from a run of bytes. Every field that reaches past the
// end sees zero bytes for its missing part, and a run of bytes is cut at the end, so no input,
// however malformed, is ever read outside its buffer. Offsets are 64-bit so that offset + n
// never wraps.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace tavo {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

// An offset past every buffer, where a position below 1 points; adding a field's offset to it
// stays past every buffer.
inline constexpr std::uint64_t kNowhere = std::uint64_t{1} << 62;

class ByteReader {
public:
    ByteReader() = default;
    explicit ByteReader(ByteView bytes) : bytes_(bytes) {}

    std::uint8_t u8(std::uint64_t offset) const;
    std::uint16_t u16(std::uint64_t offset) const;
    std::uint32_t u32(std::uint64_t offset) const;

    // At most length bytes from offset, cut at the end; empty from an offset past the end.
    ByteView run(std::uint64_t offset, std::uint64_t length) const;

    std::uint64_t size() const { return bytes_.size(); }
    ByteView bytes() const { return bytes_; }

private:
    ByteView bytes_;
};

// Offset of the 1-based entry index of a table of fixed-size entries; kNowhere for index < 1.
std::uint64_t entryOffset(std::uint64_t tableStart, std::int64_t index, std::uint64_t entrySize);

void appendU16(Bytes& out, std::uint16_t value);
void appendU32(Bytes& out, std::uint32_t value);
void appendBytes(Bytes& out, ByteView bytes);

}  // namespace tavo
