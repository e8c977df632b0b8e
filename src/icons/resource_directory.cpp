#include "icons/resource_directory.h"

#include <algorithm>

namespace tavo {
namespace {

constexpr std::uint32_t kHighBit = 0x80000000u;
constexpr std::uint32_t kLow31 = 0x7FFFFFFFu;

// The two 4-byte fields of an 8-byte directory entry; zeros for an index below 1.
struct DirectoryEntry {
    std::uint32_t nameField = 0;
    std::uint32_t target = 0;  // the next directory, or the data entry at the language level
};

std::uint32_t entryCount(const ByteReader& section, std::uint64_t directory) {
    return std::uint32_t{section.u16(directory + 12)} + section.u16(directory + 14);
}

ResourceName nameOf(const ByteReader& section, std::uint32_t field) {
    ResourceName name;
    if (field & kHighBit) {
        std::uint64_t at = field & kLow31;
        name.named = true;
        name.utf16 = section.run(at + 2, 2 * std::uint64_t{section.u16(at)});
    } else {
        name.number = static_cast<std::uint16_t>(field);
    }
    return name;
}

DirectoryEntry entryAt(const ByteReader& section, std::uint64_t directory, std::int64_t index) {
    std::uint64_t at = entryOffset(directory + 16, index, 8);
    return {section.u32(at), section.u32(at + 4) & kLow31};
}

ResourceAnswer count(std::uint32_t value) {
    return {ResourceAnswer::Kind::Count, value, {}, {}};
}

ResourceAnswer named(const ResourceName& name) {
    return {ResourceAnswer::Kind::Name, 0, name, {}};
}

ByteView dataOf(const SectionInfo& info, std::uint64_t dataEntry) {
    ByteReader section(info.section);
    std::uint32_t address = section.u32(dataEntry);
    std::uint32_t size = section.u32(dataEntry + 4);
    // The address relative to the section's VirtualAddress; one below it wraps past the end.
    std::uint32_t start = address - info.addressDelta - info.rawPointer;
    return section.run(start, size);
}

}  // namespace

ResourceAnswer resourceAt(const SectionInfo& info, std::int64_t typeIndex, std::int64_t nameIndex,
                          std::int64_t languageIndex, LanguageAnswer want) {
    ByteReader section(info.section);
    if (typeIndex == 0) return count(info.typeCount);
    DirectoryEntry type = entryAt(section, 0, typeIndex);
    if (nameIndex == -1) return named(nameOf(section, type.nameField));

    if (nameIndex == 0) return count(entryCount(section, type.target));
    DirectoryEntry entry = entryAt(section, type.target, nameIndex);
    if (languageIndex == -1) return named(nameOf(section, entry.nameField));

    if (languageIndex == 0) return count(entryCount(section, entry.target));
    DirectoryEntry language = entryAt(section, entry.target, languageIndex);
    if (want == LanguageAnswer::Number) {
        return {ResourceAnswer::Kind::Language, language.nameField, {}, {}};
    }
    return {ResourceAnswer::Kind::Data, 0, {}, dataOf(info, language.target)};
}

ByteView resourceData(const SectionInfo& info, std::int64_t typeIndex, std::int64_t nameIndex) {
    ResourceAnswer answer = resourceAt(info, typeIndex, nameIndex, 1);
    return answer.kind == ResourceAnswer::Kind::Data ? answer.data : ByteView{};
}

ResourceName resourceName(const SectionInfo& info, std::int64_t typeIndex, std::int64_t nameIndex) {
    return resourceAt(info, typeIndex, nameIndex, -1).name;
}

std::uint32_t resourceCount(const SectionInfo& info, std::int64_t typeIndex) {
    return resourceAt(info, typeIndex, 0, 0).value;
}

std::uint32_t resourcesWithinSection(const SectionInfo& info, std::int64_t typeIndex) {
    const std::uint32_t count = resourceCount(info, typeIndex);
    const std::uint64_t directory =
        typeIndex == 0 ? 0 : entryAt(ByteReader(info.section), 0, typeIndex).target;
    const std::uint64_t first = directory + 16, size = info.section.size();
    if (first >= size) return 0;
    return static_cast<std::uint32_t>(std::min<std::uint64_t>(count, (size - first + 7) / 8));
}

std::int64_t resourceHandle(std::int64_t typeIndex, std::int64_t nameIndex) {
    return typeIndex * 10000 + nameIndex;
}

Bytes dataByHandle(const SectionInfo& info, std::int64_t handle) {
    if (handle <= 100) return {};
    ResourceAnswer answer = resourceAt(info, handle / 10000, handle % 10000, 1);
    if (answer.kind == ResourceAnswer::Kind::Data) {
        return Bytes(answer.data.begin(), answer.data.end());
    }
    Bytes count;
    appendU32(count, answer.value);
    return count;
}

}  // namespace tavo
