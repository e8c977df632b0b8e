// Any bytes through the reader as the icon resolver and tavo-res use it: load, the types, the
// records of each type with their converted bytes, and the icon groups. Besides faults and
// hangs, it stops on a conversion that grows past what its section can account for.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "icons/icon_group_file.h"
#include "icons/pe_resource_reader.h"

namespace {

using namespace tavo;

// A root directory may claim 131,070 types that each claim 131,070 entries, all read from the
// same few bytes; each listing is quick, but all of them for every input would starve the
// search. Types listed per input (the last one always), and records listed before the walk over
// the types stops:
constexpr int kTypesListed = 64;
constexpr std::size_t kRecordBudget = 1 << 16;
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    PeResourceReader reader;
    if (!reader.load(shareBytes(Bytes(data, data + size)))) return 0;
    std::vector<std::string> types;
    int count = reader.listTypes(types);
    std::size_t sectionSize = reader.sectionInfo().section.size();
    std::size_t listed = 0;
    for (int t = 1; t <= count && listed < kRecordBudget; ++t) {
        if (t == kTypesListed) t = count;
        std::vector<ResourceRecord> records;
        listed += static_cast<std::size_t>(reader.listResources(t, records));
        convertSome(records, sectionSize);
    }
    std::vector<ResourceRecord> groups;
    reader.listIconGroups(0, groups);
    convertSome(groups, sectionSize);
    reader.clearImage();
    reader.dataByHandle(140001);
    return 0;
}
