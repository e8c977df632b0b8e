#include "icons/icon_extraction.h"

#include <algorithm>
#include <vector>

#include "icons/file_reads.h"
#include "icons/icon_images.h"
#include "icons/resource_directory.h"
#include "text/gbk_scan.h"

namespace tavo {
namespace {

constexpr std::uint64_t kGroupHeader = 6;
constexpr std::uint64_t kGroupEntry = 14;
constexpr std::uint64_t kFileEntry = 16;

struct FileEntry {
    std::uint8_t width = 0;
    std::uint8_t height = 0;
    std::uint8_t colourCount = 0;
    std::uint16_t planes = 0;
    std::uint16_t bitCount = 0;
    ByteView image;
};

bool isPng(ByteView image) {
    static constexpr std::uint8_t kSignature[] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    return image.size() >= sizeof kSignature &&
           std::equal(std::begin(kSignature), std::end(kSignature), image.begin());
}

// The entry of one image: sizes and depth from its bitmap header (the height there counts the
// mask too), or from the group for a PNG stream, which has no such header.
FileEntry fileEntry(const ByteReader& group, std::uint64_t at, ByteView image) {
    FileEntry entry{group.u8(at), group.u8(at + 1), group.u8(at + 2),
                    group.u16(at + 4), group.u16(at + 6), image};
    if (isPng(image)) return entry;
    ByteReader bitmap(image);
    entry.width = static_cast<std::uint8_t>(bitmap.u32(4));
    entry.height = static_cast<std::uint8_t>(bitmap.u32(8) / 2);
    entry.planes = bitmap.u16(12);
    entry.bitCount = bitmap.u16(14);
    return entry;
}

std::vector<FileEntry> groupEntries(ByteView groupData, const IconImages& images) {
    ByteReader group(groupData);
    std::uint16_t count = group.u16(4);
    std::uint64_t budget = images.sectionSize();
    std::vector<FileEntry> entries;
    for (std::uint16_t j = 0; j < count; ++j) {
        std::uint64_t at = kGroupHeader + kGroupEntry * j;
        ByteView image = images.numbered(group.u16(at + 12));
        if (image.empty() || image.size() > budget) continue;
        budget -= image.size();
        entries.push_back(fileEntry(group, at, image));
    }
    return entries;
}

Bytes iconFile(const std::vector<FileEntry>& entries) {
    Bytes out;
    appendU16(out, 0);
    appendU16(out, 1);
    appendU16(out, static_cast<std::uint16_t>(entries.size()));
    std::uint32_t offset = static_cast<std::uint32_t>(kGroupHeader + kFileEntry * entries.size());
    for (const FileEntry& entry : entries) {
        out.push_back(entry.width);
        out.push_back(entry.height);
        out.push_back(entry.colourCount);
        out.push_back(0);
        appendU16(out, entry.planes);
        appendU16(out, entry.bitCount);
        appendU32(out, static_cast<std::uint32_t>(entry.image.size()));
        appendU32(out, offset);
        offset += static_cast<std::uint32_t>(entry.image.size());
    }
    for (const FileEntry& entry : entries) appendBytes(out, entry.image);
    return out;
}

}  // namespace

IconSourceKind iconSourceKind(std::string_view path) {
    if (path.size() < 3) return IconSourceKind::Refused;
    std::string ending = lowerLetters(path.substr(path.size() - 3));
    if (ending == "exe" || ending == "dll" || ending == "icl") return IconSourceKind::Resources;
    if (ending == "ico") return IconSourceKind::IconFile;
    return IconSourceKind::Refused;
}

Bytes iconGroupAt(const SharedBytes& image, std::int64_t position) {
    const SectionInfo info = parseSection(image);  // no types without a section
    int groupType = firstTypeNamed(info, "图标组");
    if (groupType == 0) return {};
    if (position < 1 || position > resourceCount(info, groupType)) return {};
    IconImages images(info, lastTypeNamed(info, "图标"));
    std::vector<FileEntry> entries = groupEntries(resourceData(info, groupType, position), images);
    if (entries.empty()) return {};
    return iconFile(entries);
}

SharedBytes extractIconGroup(FileAccess& files, std::string_view source, std::int64_t position) {
    return extractIconGroup(files, source, source, position);
}

SharedBytes extractIconGroup(FileAccess& files, std::string_view source, std::string_view holder,
                             std::int64_t position) {
    switch (iconSourceKind(source)) {
    case IconSourceKind::Resources: {
        Bytes file = iconGroupAt(files.readHead(holder, kWholeFileBytes), position);
        if (file.size() > kFileHeadBytes) file.resize(kFileHeadBytes);
        return shareBytes(std::move(file));
    }
    case IconSourceKind::IconFile:
        return position == 1 ? files.readHead(source, kFileHeadBytes) : SharedBytes{};
    case IconSourceKind::Refused:
        break;
    }
    return {};
}

bool extractIconGroupToFile(FileAccess& files, std::string_view source, std::int64_t position,
                            std::string_view target) {
    SharedBytes file = extractIconGroup(files, source, position);
    return !file.bytes.empty() && files.writeFile(target, file.bytes);
}

}  // namespace tavo
