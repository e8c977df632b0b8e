#include "icons/icon_group_file.h"

#include <algorithm>

namespace tavo {
namespace {

constexpr std::uint64_t kGroupHeader = 6;
constexpr std::uint64_t kGroupEntry = 14;
constexpr std::uint64_t kFileEntry = 16;
constexpr std::uint8_t kColourCount = 0x0A;

struct GroupEntry {
    std::uint8_t width = 0;
    std::uint8_t height = 0;
    std::uint32_t size = 0;    // bytes in resource, as declared
    std::uint16_t number = 0;  // the icon resource that holds the image
};

GroupEntry groupEntry(const ByteReader& group, std::uint16_t j) {
    std::uint64_t at = kGroupHeader + kGroupEntry * j;
    return {group.u8(at), group.u8(at + 1), group.u32(at + 8), group.u16(at + 12)};
}

// Hands out the group's images while the section's size allows.
class ImageBudget {
public:
    explicit ImageBudget(const IconImages& images)
        : images_(images), remaining_(images.sectionSize()) {}

    ByteView image(std::uint16_t number) {
        ByteView found = images_.numbered(number);
        if (found.size() > remaining_) return {};
        remaining_ -= found.size();
        return found;
    }

private:
    const IconImages& images_;
    std::uint64_t remaining_;
};

void appendEntryTail(Bytes& out) {
    out.push_back(kColourCount);
    out.insert(out.end(), 5, 0);  // reserved, planes, bit count
}

}  // namespace

Bytes singleImageFile(ByteView image, ImageKind kind) {
    ByteReader bitmap(image);
    Bytes out;
    out.reserve(22 + image.size());
    appendU16(out, 0);
    appendU16(out, static_cast<std::uint16_t>(kind));
    appendU16(out, 1);
    out.push_back(static_cast<std::uint8_t>(bitmap.u32(4)));
    out.push_back(static_cast<std::uint8_t>(bitmap.u32(8) / 2));
    appendEntryTail(out);
    appendU32(out, static_cast<std::uint32_t>(image.size()));
    appendU32(out, 22);
    appendBytes(out, image);
    return out;
}

Bytes iconGroupFile(ByteView groupData, const IconImages& images) {
    ByteReader group(groupData);
    std::uint16_t count = group.u16(4);
    Bytes out;
    appendU16(out, 0);
    appendU16(out, group.u16(2));
    appendU16(out, count);
    std::uint32_t offset = static_cast<std::uint32_t>(kGroupHeader + kFileEntry * count);
    ImageBudget budget(images);
    Bytes imageArea;
    for (std::uint16_t j = 0; j < count; ++j) {
        GroupEntry entry = groupEntry(group, j);
        out.push_back(entry.width);
        out.push_back(entry.height);
        appendEntryTail(out);
        appendU32(out, entry.size);
        appendU32(out, offset);
        appendBytes(imageArea, budget.image(entry.number));
        offset += entry.size;
    }
    appendBytes(out, imageArea);
    return out;
}

Bytes iconGroupSingles(ByteView groupData, const IconImages& images) {
    ByteReader group(groupData);
    std::uint16_t count = group.u16(4);
    ImageBudget budget(images);
    Bytes out;
    for (std::uint16_t j = 0; j < count; ++j) {
        if (j > 0) out.insert(out.end(), IconSeparator.begin(), IconSeparator.end());
        appendBytes(out, singleImageFile(budget.image(groupEntry(group, j).number), ImageKind::Icon));
    }
    return out;
}

}  // namespace tavo
