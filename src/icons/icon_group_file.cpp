#include "icons/icon_group_file.h"

#include <algorithm>
#include <iterator>
#include <span>
#include <optional>
#include <vector>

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

// The image of each entry in entry order, while the section's size allows; after that, or when
// the group names a missing resource, an empty one.
std::vector<ByteView> groupImages(const ByteReader& group, const IconImages& images) {
    std::uint16_t count = group.u16(4);
    std::vector<ByteView> found(count);
    std::uint64_t remaining = images.sectionSize();
    // A group of thousands of entries names one image over and over (or the zeros past the
    // section's end, which read as number 0): the last look-up is kept.
    std::optional<std::uint16_t> lastNumber;
    ByteView lastImage;
    for (std::uint16_t j = 0; j < count; ++j) {
        const std::uint16_t number = groupEntry(group, j).number;
        if (number != lastNumber) {
            lastNumber = number;
            lastImage = images.numbered(number);
        }
        const ByteView image = lastImage;
        if (image.size() > remaining) continue;
        remaining -= image.size();
        found[j] = image;
    }
    return found;
}

std::uint64_t totalSize(const std::vector<ByteView>& images) {
    std::uint64_t total = 0;
    for (ByteView image : images) total += image.size();
    return total;
}

// One 16-byte directory entry: width, height, colour count 0x0A, reserved 0, planes and bit
// count (or a cursor's hot spot) 0, the image's size and offset. Written whole, not byte by byte:
// a group may have 65,535 of them.
void appendFileEntry(Bytes& out, std::uint8_t width, std::uint8_t height, std::uint32_t size,
                     std::uint32_t offset) {
    const std::uint8_t entry[16] = {
        width, height, kColourCount, 0, 0, 0, 0, 0,
        static_cast<std::uint8_t>(size), static_cast<std::uint8_t>(size >> 8),
        static_cast<std::uint8_t>(size >> 16), static_cast<std::uint8_t>(size >> 24),
        static_cast<std::uint8_t>(offset), static_cast<std::uint8_t>(offset >> 8),
        static_cast<std::uint8_t>(offset >> 16), static_cast<std::uint8_t>(offset >> 24)};
    out.insert(out.end(), std::begin(entry), std::end(entry));
}

void appendSingleImageFile(Bytes& out, ByteView image, ImageKind kind) {
    ByteReader bitmap(image);
    const std::uint8_t header[6] = {0, 0, static_cast<std::uint8_t>(kind), 0, 1, 0};
    out.insert(out.end(), std::begin(header), std::end(header));
    appendFileEntry(out, static_cast<std::uint8_t>(bitmap.u32(4)),
                    static_cast<std::uint8_t>(bitmap.u32(8) / 2),
                    static_cast<std::uint32_t>(image.size()), 22);
    appendBytes(out, image);
}

// How many images from j on are the same bytes as found[j] (at least 1): a group may name one
// image, or a missing one, 65,535 times.
std::size_t sameImagesFrom(const std::vector<ByteView>& found, std::size_t j) {
    auto same = [](ByteView a, ByteView b) {
        return a.data() == b.data() && a.size() == b.size();
    };
    std::size_t run = 1;
    while (j + run < found.size() && same(found[j + run], found[j])) ++run;
    return run;
}

// count copies of block after out's bytes, made by doubling what is already copied: a few
// block moves instead of one append for each copy.
void appendRepeated(Bytes& out, ByteView block, std::size_t count) {
    const std::size_t total = block.size() * count;
    if (total == 0) return;
    const std::size_t start = out.size();
    out.resize(start + total);
    const std::span<std::uint8_t> area = std::span<std::uint8_t>(out).subspan(start);
    std::ranges::copy(block, area.begin());
    for (std::size_t done = block.size(); done < total;) {
        const std::size_t step = std::min(done, total - done);
        std::ranges::copy(area.first(step), area.subspan(done).begin());
        done += step;
    }
}

}  // namespace

Bytes singleImageFile(ByteView image, ImageKind kind) {
    Bytes out;
    out.reserve(22 + image.size());
    appendSingleImageFile(out, image, kind);
    return out;
}

Bytes iconGroupFile(ByteView groupData, const IconImages& images) {
    ByteReader group(groupData);
    std::uint16_t count = group.u16(4);
    std::vector<ByteView> found = groupImages(group, images);
    Bytes out;
    out.reserve(kGroupHeader + kFileEntry * count + totalSize(found));
    appendU16(out, 0);
    appendU16(out, group.u16(2));
    appendU16(out, count);
    std::uint32_t offset = static_cast<std::uint32_t>(kGroupHeader + kFileEntry * count);
    for (std::uint16_t j = 0; j < count; ++j) {
        GroupEntry entry = groupEntry(group, j);
        appendFileEntry(out, entry.width, entry.height, entry.size, offset);
        offset += entry.size;
    }
    for (std::size_t j = 0; j < found.size();) {
        const std::size_t run = sameImagesFrom(found, j);
        appendRepeated(out, found[j], run);
        j += run;
    }
    return out;
}

Bytes iconGroupSingles(ByteView groupData, const IconImages& images) {
    std::vector<ByteView> found = groupImages(ByteReader(groupData), images);
    const ByteView separator(reinterpret_cast<const std::uint8_t*>(IconSeparator.data()),
                             IconSeparator.size());
    Bytes out;
    out.reserve(found.size() * (22 + separator.size()) + totalSize(found));
    for (std::size_t j = 0; j < found.size();) {
        const std::size_t run = sameImagesFrom(found, j);
        Bytes file;  // the separator before every file but the first, then the file
        if (j > 0) appendBytes(file, separator);
        appendSingleImageFile(file, found[j], ImageKind::Icon);
        appendBytes(out, file);
        if (j == 0) file.insert(file.begin(), separator.begin(), separator.end());
        appendRepeated(out, file, run - 1);
        j += run;
    }
    return out;
}

}  // namespace tavo
