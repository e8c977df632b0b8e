#include "icons/resource_listing.h"

#include "icons/resource_directory.h"

namespace tavo {
namespace {

std::string typeNameAt(const std::vector<std::string>& typeNames, std::int64_t typeIndex) {
    if (typeIndex < 1 || static_cast<std::uint64_t>(typeIndex) > typeNames.size()) return {};
    return typeNames[typeIndex - 1];
}

}  // namespace

std::vector<ResourceRecord> listRecords(const SectionInfo& info,
                                        const std::vector<std::string>& typeNames,
                                        std::int64_t typeIndex, Listing listing) {
    Conversion conversion = listing == Listing::IconGroups
                                ? Conversion::IconGroupSingles
                                : conversionForType(typeNameAt(typeNames, typeIndex));
    bool needsImages =
        conversion == Conversion::IconGroupFile || conversion == Conversion::IconGroupSingles;
    int iconType = needsImages ? lastTypeNamed(typeNames, "图标") : 0;
    auto source =
        std::make_shared<const ResourceSource>(ResourceSource{info, IconImages(info, iconType)});

    std::uint32_t count = resourceCount(info, typeIndex);
    NameBudget names(info.section.size());
    std::vector<ResourceRecord> records;
    records.reserve(count);
    for (std::uint32_t j = 1; j <= count; ++j) {
        ResourceName name = resourceName(info, typeIndex, j);
        records.push_back({names.text(name), conversion, resourceHandle(typeIndex, j),
                           name.named ? 0 : name.number, source});
    }
    return records;
}

}  // namespace tavo
