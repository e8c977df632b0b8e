#include "icons/byte_reader.h"

namespace tavo {

std::uint8_t ByteReader::u8(std::uint64_t offset) const {
    return offset < bytes_.size() ? bytes_[offset] : 0;
}

// A field wholly inside the bytes is read with one bounds test; only one that reaches past the
// end goes byte by byte.
std::uint16_t ByteReader::u16(std::uint64_t offset) const {
    if (offset >= bytes_.size()) return 0;
    if (bytes_.size() - offset >= 2) {
        return static_cast<std::uint16_t>(bytes_[offset] | bytes_[offset + 1] << 8);
    }
    return bytes_[offset];
}

std::uint32_t ByteReader::u32(std::uint64_t offset) const {
    if (offset >= bytes_.size()) return 0;
    if (bytes_.size() - offset >= 4) {
        const std::uint8_t* at = bytes_.data() + offset;
        return static_cast<std::uint32_t>(at[0]) | static_cast<std::uint32_t>(at[1]) << 8 |
               static_cast<std::uint32_t>(at[2]) << 16 | static_cast<std::uint32_t>(at[3]) << 24;
    }
    return static_cast<std::uint32_t>(u16(offset)) |
           static_cast<std::uint32_t>(u16(offset + 2)) << 16;
}

ByteView ByteReader::run(std::uint64_t offset, std::uint64_t length) const {
    if (offset >= bytes_.size()) return {};
    std::uint64_t available = bytes_.size() - offset;
    return bytes_.subspan(offset, length < available ? length : available);
}

std::uint64_t entryOffset(std::uint64_t tableStart, std::int64_t index, std::uint64_t entrySize) {
    if (index < 1) return kNowhere;
    return tableStart + static_cast<std::uint64_t>(index - 1) * entrySize;
}

void appendU16(Bytes& out, std::uint16_t value) {
    out.push_back(static_cast<std::uint8_t>(value));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void appendU32(Bytes& out, std::uint32_t value) {
    appendU16(out, static_cast<std::uint16_t>(value));
    appendU16(out, static_cast<std::uint16_t>(value >> 16));
}

void appendBytes(Bytes& out, ByteView bytes) {
    out.insert(out.end(), bytes.begin(), bytes.end());
}

}  // namespace tavo
