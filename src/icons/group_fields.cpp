#include "icons/group_fields.h"

namespace tavo {
namespace {

constexpr std::int64_t kUnknown = -1;

// The header fields every group shares; nothing for other selectors.
bool headerField(const ByteReader& group, int selector, std::int64_t& value) {
    if (selector == 1) value = group.u16(2);
    if (selector == 2) value = group.u16(4);
    return selector == 1 || selector == 2;
}

}  // namespace

std::int64_t iconGroupField(Bytes& stored, ByteView group, int entry, int selector) {
    if (selector == 0) {
        stored.assign(group.begin(), group.end());
        return 0;
    }
    ByteReader data(stored);
    std::int64_t value = 0;
    if (headerField(data, selector, value)) return value;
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
    if (selector == 0) {
        stored.assign(group.begin(), group.end());
        return 0;
    }
    ByteReader data(stored);
    std::int64_t value = 0;
    if (headerField(data, selector, value)) return value;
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
