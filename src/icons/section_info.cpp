#include "icons/section_info.h"

#include <algorithm>
#include <functional>
#include <string>

#include "text/number_text.h"

namespace tavo {

std::optional<std::uint64_t> findSectionName(ByteView image) {
    static const std::string text = hexToBytes("2E72737263");
    static const Bytes name(text.begin(), text.end());
    auto found = std::search(image.begin(), image.end(),
                             std::boyer_moore_horspool_searcher(name.begin(), name.end()));
    if (found == image.end()) return std::nullopt;
    return static_cast<std::uint64_t>(found - image.begin());
}

SectionInfo parseSection(const SharedBytes& image) {
    SectionInfo info;
    info.image = image;
    auto header = findSectionName(image.bytes);
    if (!header) return info;
    ByteReader bytes(image.bytes);
    std::uint32_t virtualAddress = bytes.u32(*header + 12);
    std::uint32_t rawSize = bytes.u32(*header + 16);
    info.rawPointer = bytes.u32(*header + 20);
    info.addressDelta = virtualAddress - info.rawPointer;
    info.section = bytes.run(info.rawPointer, rawSize);
    ByteReader section(info.section);
    info.typeCount = std::uint32_t{section.u16(12)} + section.u16(14);
    return info;
}

}  // namespace tavo
