#pragma once
// Listing every resource of one type as records.
#include <vector>

#include "icons/resource_record.h"

namespace tavo {

// The records of the entries of the type at typeIndex that lie within the section (typeNames
// are the section's type names; see resourcesWithinSection): each converted as its type's name
// says (listResources), or each read as an icon group and cut into single images
// (listIconGroups).
enum class Listing { Resources, IconGroups };

std::vector<ResourceRecord> listRecords(const SectionInfo& info,
                                        const std::vector<std::string>& typeNames,
                                        std::int64_t typeIndex, Listing listing);

// The record of the entry at a 1-based position, within the section or past it, made alone: the
// one listRecords makes at that position, or would make were it listed.
ResourceRecord recordAt(const SectionInfo& info, const std::vector<std::string>& typeNames,
                        std::int64_t typeIndex, std::int64_t position, Listing listing);

}  // namespace tavo
