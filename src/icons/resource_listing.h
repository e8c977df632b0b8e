#pragma once
// Listing every resource of one type as records.
#include <vector>

#include "icons/resource_record.h"

namespace tavo {

// The records of every entry of the type at typeIndex (typeNames are the section's type names):
// each converted as its type's name says (listResources), or each read as an icon group and cut
// into single images (listIconGroups).
enum class Listing { Resources, IconGroups };

std::vector<ResourceRecord> listRecords(const SectionInfo& info,
                                        const std::vector<std::string>& typeNames,
                                        std::int64_t typeIndex, Listing listing);

}  // namespace tavo
