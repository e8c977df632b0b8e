#include "icons/resource_listing.h"

#include "icons/resource_directory.h"

namespace tavo {
namespace {

// typeNames holds the names of the types within the section; those past it are named "0".
std::string typeNameAt(const SectionInfo& info, const std::vector<std::string>& typeNames,
                       std::int64_t typeIndex) {
    if (typeIndex < 1 || static_cast<std::uint64_t>(typeIndex) > info.typeCount) return {};
    if (static_cast<std::uint64_t>(typeIndex) > typeNames.size()) return typeNameOf(ResourceName{});
    return typeNames[typeIndex - 1];
}

std::shared_ptr<const ResourceSource> sourceOf(const SectionInfo& info,
                                               const std::vector<std::string>& typeNames,
                                               Conversion conversion) {
    bool needsImages =
        conversion == Conversion::IconGroupFile || conversion == Conversion::IconGroupSingles;
    int iconType = needsImages ? lastTypeNamed(typeNames, "图标") : 0;
    return std::make_shared<const ResourceSource>(ResourceSource{info, IconImages(info, iconType)});
}

Conversion conversionOf(const SectionInfo& info, const std::vector<std::string>& typeNames,
                        std::int64_t typeIndex, Listing listing) {
    return listing == Listing::IconGroups
               ? Conversion::IconGroupSingles
               : conversionForType(typeNameAt(info, typeNames, typeIndex));
}

ResourceRecord recordOf(NameBudget& names, const std::shared_ptr<const ResourceSource>& source,
                        Conversion conversion, std::int64_t typeIndex, std::int64_t position) {
    ResourceName name = resourceName(source->info, typeIndex, position);
    return {names.text(name), conversion, resourceHandle(typeIndex, position),
            name.named ? 0 : name.number, source};
}

}  // namespace

std::vector<ResourceRecord> listRecords(const SectionInfo& info,
                                        const std::vector<std::string>& typeNames,
                                        std::int64_t typeIndex, Listing listing) {
    const Conversion conversion = conversionOf(info, typeNames, typeIndex, listing);
    const auto source = sourceOf(info, typeNames, conversion);
    const std::uint32_t count = resourcesWithinSection(info, typeIndex);
    NameBudget names(info.section.size());
    std::vector<ResourceRecord> records;
    records.reserve(count);
    for (std::uint32_t j = 1; j <= count; ++j) {
        records.push_back(recordOf(names, source, conversion, typeIndex, j));
    }
    return records;
}

ResourceRecord recordAt(const SectionInfo& info, const std::vector<std::string>& typeNames,
                        std::int64_t typeIndex, std::int64_t position, Listing listing) {
    const Conversion conversion = conversionOf(info, typeNames, typeIndex, listing);
    const std::uint32_t within = resourcesWithinSection(info, typeIndex);
    if (position > within) {
        NameBudget names(0);  // past the section every name is the number 0
        return recordOf(names, sourceOf(info, typeNames, conversion), conversion, typeIndex,
                        position);
    }
    // A name's text depends on the names before it (NameBudget), so the listing is made.
    return listRecords(info, typeNames, typeIndex, listing)[position - 1];
}

}  // namespace tavo
