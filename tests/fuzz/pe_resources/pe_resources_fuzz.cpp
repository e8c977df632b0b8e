// Any bytes through the reader as the icon resolver and tavo-res use it: load, the types, the
// records of each type with their converted bytes, and the icon groups. Besides faults and
// hangs, it stops on a conversion that grows past what its section can account for, and on
// a listing that makes more records than it counts or whose entries past the section's end
// are not all alike.
#include <cstddef>
#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "icons/icon_group_file.h"
#include "icons/icon_images.h"
#include "icons/pe_resource_reader.h"

namespace {

using namespace tavo;

// A root directory may claim 131,070 types that each claim 131,070 entries, all read from the
// same few bytes. The entries past the section's end are only counted, but the types within it
// may all lead to one directory that fills the section; listing it for each of them would
// starve the search. Types listed per input (the last one always), and the walk over the types
// stops once it has listed more records than a sound section holds in all its directories (an
// entry takes 8 bytes):
constexpr int kTypesListed = 64;
std::size_t recordBudget(std::size_t sectionSize) { return sectionSize / 8 + 1; }
// Records per listing whose bytes are made: each may copy up to the whole section.
constexpr std::size_t kConvertedPerListing = 24;

void checkBound(const Bytes& bytes, std::size_t sectionSize) {
    // A group file's directory (16 bytes for each of at most 65,535 entries) or its singles'
    // headers and separators plus images within the section; a string block's text at most 4
    // bytes a code unit.
    std::size_t bound = 4 * sectionSize + (22 + IconSeparator.size()) * 65535 + 64;
    if (bytes.size() > bound) __builtin_trap();
}

void convertSome(const std::vector<ResourceRecord>& records, std::size_t sectionSize) {
    for (std::size_t i = 0; i < records.size() && i < kConvertedPerListing; ++i) {
        checkBound(recordBytes(records[i]), sectionSize);
    }
    if (records.size() > kConvertedPerListing) checkBound(recordBytes(records.back()), sectionSize);
}

// The entries past the section's end: counted, not listed, and made alone on demand.
void checkPast(const PeResourceReader& reader, int typeIndex, int count,
               const std::vector<ResourceRecord>& records, std::size_t sectionSize) {
    const auto listed = static_cast<std::int64_t>(records.size());
    if (listed > count) __builtin_trap();
    if (reader.record(typeIndex, std::int64_t{count} + 1)) __builtin_trap();
    if (listed == count) return;
    const std::optional<ResourceRecord> first = reader.record(typeIndex, listed + 1);
    const std::optional<ResourceRecord> last = reader.record(typeIndex, count);
    if (!first || !last || first->name != last->name || first->number != last->number) {
        __builtin_trap();
    }
    checkBound(recordBytes(*last), sectionSize);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    PeResourceReader reader;
    if (!reader.load(shareBytes(Bytes(data, data + size)))) return 0;
    std::vector<std::string> types;
    int count = reader.listTypes(types);
    if (types.size() > static_cast<std::size_t>(std::max(count, 0))) __builtin_trap();
    // The icon search's look-ups in the section give the positions the names give.
    for (const char* name : {"图标组", "图标"}) {
        if (firstTypeNamed(reader.sectionInfo(), name) != firstTypeNamed(types, name) ||
            lastTypeNamed(reader.sectionInfo(), name) != lastTypeNamed(types, name)) {
            __builtin_trap();
        }
    }
    std::size_t sectionSize = reader.sectionInfo().section.size();
    std::size_t listed = 0;
    for (int t = 1; t <= count && listed < recordBudget(sectionSize); ++t) {
        if (t == kTypesListed) t = count;
        std::vector<ResourceRecord> records;
        const int entries = reader.listResources(t, records);
        listed += records.size();
        convertSome(records, sectionSize);
        checkPast(reader, t, entries, records, sectionSize);
    }
    std::vector<ResourceRecord> groups;
    reader.listIconGroups(0, groups);
    convertSome(groups, sectionSize);
    reader.clearImage();
    reader.dataByHandle(140001);
    return 0;
}
