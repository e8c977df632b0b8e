#pragma once
// The images of a file's icon type, found by resource number: the data (first language) of the
// first entry of that type whose name is the number. The index is built once per assembly
// instead of walking the type for every image a group names; a group of 65,535 entries over a
// type of 131,070 would otherwise take billions of steps.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "icons/section_info.h"

namespace tavo {

// The last 1-based position in typeNames that holds name; 0 when none does.
int lastTypeNamed(const std::vector<std::string>& typeNames, std::string_view name);

// The first 1-based position in typeNames that holds name; 0 when none does.
int firstTypeNamed(const std::vector<std::string>& typeNames, std::string_view name);

// The same positions found in the section itself, without the names of a listing: a numbered
// type is compared by its number and only a named type of a fitting length has its text made,
// each named type spending the listing's name budget in turn, so the answers are the listing's.
// The icon search asks this of every file it meets; a directory of thousands of types would
// otherwise have a text made for each. name must not be empty.
int lastTypeNamed(const SectionInfo& info, std::string_view name);
int firstTypeNamed(const SectionInfo& info, std::string_view name);

class IconImages {
public:
    IconImages() = default;
    // iconType 0 (the file has no icon type) finds no image. The views stay valid while info's
    // image is held.
    IconImages(const SectionInfo& info, std::int64_t iconType);

    // Empty when no entry has that number.
    ByteView numbered(std::uint16_t number) const;

    // The size of the section the images lie in.
    std::uint64_t sectionSize() const { return sectionSize_; }

private:
    std::vector<std::pair<std::uint16_t, ByteView>> entries_;  // sorted by number
    std::uint64_t sectionSize_ = 0;
};

}  // namespace tavo
