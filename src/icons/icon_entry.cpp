#include "icons/icon_entry.h"

#include <algorithm>

namespace tavo {
namespace {

constexpr std::uint64_t kFileHeader = 6;
constexpr std::uint64_t kFileEntry = 16;
constexpr std::uint64_t kCopiedEntryBytes = 12;

IconEntry entryAt(const ByteReader& file, std::uint64_t at) {
    IconEntry entry;
    constexpr std::uint8_t kStart[] = {0, 0, 1, 0, 1, 0};
    std::copy(std::begin(kStart), std::end(kStart), entry.header.begin());
    for (std::uint64_t k = 0; k < kCopiedEntryBytes; ++k) {
        entry.header[kFileHeader + k] = file.u8(at + k);
    }
    entry.header[kFileHeader + kCopiedEntryBytes] = static_cast<std::uint8_t>(kIconHeaderBytes);
    entry.image = file.run(file.u32(at + 12), file.u32(at + 8));
    entry.width = file.u8(at);
    entry.height = file.u8(at + 1);
    entry.bitCount = file.u16(at + 6);
    return entry;
}

}  // namespace

IconImage IconEntry::bytes() const {
    IconImage out;
    out.reserve(header.size() + image.size());
    // As characters from a pointer, not element by element through the views' iterators: this
    // copy is made for every icon resolved.
    out.append(reinterpret_cast<const char*>(header.data()), header.size());
    out.append(reinterpret_cast<const char*>(image.data()), image.size());
    return out;
}

std::uint16_t iconImageCount(ByteView file) {
    return file.size() < 4 ? 0 : ByteReader(file).u16(4);
}

std::vector<IconEntry> iconEntries(ByteView file) {
    ByteReader reader(file);
    const std::uint16_t count = iconImageCount(file);
    // Entries from the first one that begins at or past the end of the file read as zeros.
    const std::uint64_t within =
        file.size() <= kFileHeader ? 0 : (file.size() - kFileHeader + kFileEntry - 1) / kFileEntry;
    const std::uint16_t made =
        static_cast<std::uint16_t>(std::min<std::uint64_t>(count, within + 1));
    std::vector<IconEntry> entries;
    entries.reserve(made);
    for (std::uint16_t i = 0; i < made; ++i) {
        entries.push_back(entryAt(reader, kFileHeader + kFileEntry * i));
    }
    return entries;
}

}  // namespace tavo
