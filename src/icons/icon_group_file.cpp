#include "icons/icon_group_file.h"

#include <algorithm>
#include <array>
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

// A run of consecutive group entries with the same image bytes, or all without one. A group of
// 65,535 entries commonly names one image (or a missing one) over and over.
struct ImageRun {
    ByteView image;
    std::size_t count = 0;
};

// The images of the entries in entry order, as runs, while the section's size allows; after
// that, or when the group names a missing resource, an empty one.
std::vector<ImageRun> groupImages(const ByteReader& group, const IconImages& images) {
    std::uint16_t count = group.u16(4);
    std::vector<ImageRun> runs;
    std::uint64_t remaining = images.sectionSize();
    std::optional<std::uint16_t> lastNumber;  // the last look-up is kept
    ByteView lastImage;
    for (std::uint16_t j = 0; j < count; ++j) {
        const std::uint16_t number = groupEntry(group, j).number;
        if (number != lastNumber) {
            lastNumber = number;
            lastImage = images.numbered(number);
        }
        ByteView image;
        if (lastImage.size() <= remaining) {
            remaining -= lastImage.size();
            image = lastImage;
        }
        if (!runs.empty() && runs.back().image.data() == image.data() &&
            runs.back().image.size() == image.size()) {
            ++runs.back().count;
        } else {
            runs.push_back({image, 1});
        }
    }
    return runs;
}

std::uint64_t totalSize(const std::vector<ImageRun>& runs) {
    std::uint64_t total = 0;
    for (const ImageRun& run : runs) total += run.image.size() * run.count;
    return total;
}

// One 16-byte directory entry: width, height, colour count 0x0A, reserved 0, planes and bit
// count (or a cursor's hot spot) 0, the image's size and offset. Written whole, not byte by byte:
// a group may have 65,535 of them.
std::array<std::uint8_t, kFileEntry> fileEntry(std::uint8_t width, std::uint8_t height,
                                               std::uint32_t size, std::uint32_t offset) {
    return {width, height, kColourCount, 0, 0, 0, 0, 0,
            static_cast<std::uint8_t>(size), static_cast<std::uint8_t>(size >> 8),
            static_cast<std::uint8_t>(size >> 16), static_cast<std::uint8_t>(size >> 24),
            static_cast<std::uint8_t>(offset), static_cast<std::uint8_t>(offset >> 8),
            static_cast<std::uint8_t>(offset >> 16), static_cast<std::uint8_t>(offset >> 24)};
}

void appendSingleImageFile(Bytes& out, ByteView image, ImageKind kind) {
    ByteReader bitmap(image);
    const std::uint8_t header[6] = {0, 0, static_cast<std::uint8_t>(kind), 0, 1, 0};
    out.insert(out.end(), std::begin(header), std::end(header));
    appendBytes(out, fileEntry(static_cast<std::uint8_t>(bitmap.u32(4)),
                               static_cast<std::uint8_t>(bitmap.u32(8) / 2),
                               static_cast<std::uint32_t>(image.size()), 22));
    appendBytes(out, image);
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
    const std::vector<ImageRun> runs = groupImages(group, images);
    Bytes out;
    out.reserve(kGroupHeader + kFileEntry * count + totalSize(runs));
    appendU16(out, 0);
    appendU16(out, group.u16(2));
    appendU16(out, count);
    // The directory is written in place: a group may have 65,535 entries.
    out.resize(kGroupHeader + kFileEntry * count);
    const std::span<std::uint8_t> directory = std::span<std::uint8_t>(out).subspan(kGroupHeader);
    std::uint32_t offset = static_cast<std::uint32_t>(kGroupHeader + kFileEntry * count);
    for (std::uint16_t j = 0; j < count; ++j) {
        GroupEntry entry = groupEntry(group, j);
        std::ranges::copy(fileEntry(entry.width, entry.height, entry.size, offset),
                          directory.subspan(kFileEntry * j).begin());
        offset += entry.size;
    }
    for (const ImageRun& run : runs) appendRepeated(out, run.image, run.count);
    return out;
}

Bytes iconGroupSingles(ByteView groupData, const IconImages& images) {
    const std::vector<ImageRun> runs = groupImages(ByteReader(groupData), images);
    const ByteView separator(reinterpret_cast<const std::uint8_t*>(IconSeparator.data()),
                             IconSeparator.size());
    std::size_t files = 0;
    for (const ImageRun& run : runs) files += run.count;
    Bytes out;
    out.reserve(files * (22 + separator.size()) + totalSize(runs));
    for (const ImageRun& run : runs) {
        Bytes file;  // the separator before every file but the first, then the file
        const bool first = out.empty();
        if (!first) appendBytes(file, separator);
        appendSingleImageFile(file, run.image, ImageKind::Icon);
        appendBytes(out, file);
        if (first) file.insert(file.begin(), separator.begin(), separator.end());
        appendRepeated(out, file, run.count - 1);
    }
    return out;
}

}  // namespace tavo
