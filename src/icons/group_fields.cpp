#include "icons/group_fields.h"

#include <optional>

namespace tavo {
namespace {

constexpr std::int64_t kUnknown = -1;

// What both readers share: selector 0 stores the group, 1 and 2 read the stored header.
std::optional<std::int64_t> sharedField(Bytes& stored, ByteView group, int selector) {
    if (selector == 0) {
        stored.assign(group.begin(), group.end());
        return 0;
    }
    if (selector == 1) return ByteReader(stored).u16(2);
    if (selector == 2) return ByteReader(stored).u16(4);
    return std::nullopt;
}

}  // namespace

std::int64_t iconGroupField(Bytes& stored, ByteView group, int entry, int selector) {
    if (auto value = sharedField(stored, group, selector)) return *value;
    ByteReader data(stored);
    std::uint64_t x = entryOffset(6, entry, 14);
    switch (selector) {
        case 3: return data.u8(x);
        case 4: return data.u8(x + 1);
        case 5: return data.u8(x + 2);
        case 6: return data.u32(x + 8);
        case 7: return data.u16(x + 12);
        default: return kUnknown;
    }
}

std::int64_t cursorGroupField(Bytes& stored, ByteView group, int entry, int selector) {
    if (auto value = sharedField(stored, group, selector)) return *value;
    ByteReader data(stored);
    std::uint64_t x = entryOffset(6, entry, 14);
    switch (selector) {
        case 3: return data.u16(x);
        case 4: return data.u16(x + 2);
        case 5: return data.u16(x + 4);
        case 6: return data.u16(x + 6);
        case 7: return data.u32(x + 8);
        case 8: return data.u16(x + 12);
        default: return kUnknown;
    }
}

}  // namespace tavo
