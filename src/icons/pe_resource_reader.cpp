#include "icons/pe_resource_reader.h"

#include "icons/bitmap_file.h"
#include "icons/group_fields.h"
#include "icons/icon_group_file.h"
#include "icons/resource_directory.h"
#include "icons/resource_listing.h"
#include "icons/string_table_text.h"

namespace tavo {

std::unique_ptr<PeResourceReader> PeResourceReader::copy() const {
    return std::make_unique<PeResourceReader>(*this);
}

void PeResourceReader::clearImage() { image_ = {}; }

bool PeResourceReader::load(SharedBytes image) {
    typeNames_.clear();
    typesListed_ = false;
    if (!findSectionName(image.bytes)) {
        image_ = {};
        loaded_ = 0;
        return false;
    }
    image_ = std::move(image);
    loaded_ = 1;
    return true;
}

int PeResourceReader::listTypes(std::vector<std::string>& names) {
    const int count = listTypes();
    if (count != -1) names = typeNames_;
    return count;
}

bool PeResourceReader::listedLoadedImage() const {
    // No load since the last listing (a load empties the names), and the image not cleared.
    return typesListed_ && image_.bytes.data() == section_.image.bytes.data() &&
           image_.bytes.size() == section_.image.bytes.size();
}

int PeResourceReader::listTypes() {
    if (!loaded_) return -1;
    if (listedLoadedImage()) return static_cast<int>(section_.typeCount);
    section_ = parseSection(image_);
    NameBudget budget(section_.section.size());
    typeNames_.clear();
    const std::uint32_t within = resourcesWithinSection(section_, 0);
    typeNames_.reserve(within);
    for (std::uint32_t t = 1; t <= within; ++t) {
        typeNames_.push_back(budget.typeText(resourceName(section_, t, -1)));
    }
    typesListed_ = true;
    return static_cast<int>(section_.typeCount);
}

int PeResourceReader::listResources(int typeIndex, std::vector<ResourceRecord>& records) {
    if (!loaded_) return static_cast<int>(records.size());
    records = listRecords(section_, typeNames_, typeIndex, Listing::Resources);
    return static_cast<int>(resourceCount(section_, typeIndex));
}

int PeResourceReader::listIconGroups(int typeIndex, std::vector<ResourceRecord>& records) {
    if (!loaded_) return static_cast<int>(records.size());
    records.clear();
    if (typeIndex == 0) {
        listTypes();
        typeIndex = firstTypeNamed(typeNames_, "图标组");
        if (typeIndex == 0) return 0;
    }
    records = listRecords(section_, typeNames_, typeIndex, Listing::IconGroups);
    return static_cast<int>(resourceCount(section_, typeIndex));
}

std::string PeResourceReader::stringTableText(ByteView block, int blockNumber) const {
    return tavo::stringTableText(block, blockNumber);
}

Bytes PeResourceReader::bitmapFile(ByteView dib) const { return tavo::bitmapFile(dib); }

IconImages PeResourceReader::iconImages() const {
    return IconImages(section_, lastTypeNamed(typeNames_, "图标"));
}

Bytes PeResourceReader::iconGroupFile(ByteView group) const {
    return tavo::iconGroupFile(group, iconImages());
}

Bytes PeResourceReader::iconGroupSingles(ByteView group) const {
    return tavo::iconGroupSingles(group, iconImages());
}

std::int64_t PeResourceReader::iconGroupField(ByteView group, int entry, int selector) {
    return tavo::iconGroupField(storedIconGroup_, group, entry, selector);
}

std::int64_t PeResourceReader::cursorGroupField(ByteView group, int entry, int selector) {
    return tavo::cursorGroupField(storedCursorGroup_, group, entry, selector);
}

Bytes PeResourceReader::dataByHandle(std::int64_t handle) const {
    return tavo::dataByHandle(section_, handle);
}

std::string PeResourceReader::typeName(int index) const {
    if (!loaded_ || !typesListed_ || index < 1 ||
        static_cast<std::uint32_t>(index) > section_.typeCount) {
        return {};
    }
    if (static_cast<std::size_t>(index) > typeNames_.size()) return typeNameOf(ResourceName{});
    return typeNames_[index - 1];
}

std::optional<ResourceRecord> PeResourceReader::record(int typeIndex, std::int64_t position) const {
    if (!loaded_ || position < 1 || position > resourceCount(section_, typeIndex)) return std::nullopt;
    return recordAt(section_, typeNames_, typeIndex, position, Listing::Resources);
}

}  // namespace tavo
