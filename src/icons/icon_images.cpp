#include "icons/icon_images.h"

#include <algorithm>

#include "icons/resource_directory.h"

namespace tavo {

int lastTypeNamed(const std::vector<std::string>& typeNames, std::string_view name) {
    for (std::size_t i = typeNames.size(); i > 0; --i) {
        if (typeNames[i - 1] == name) return static_cast<int>(i);
    }
    return 0;
}

int firstTypeNamed(const std::vector<std::string>& typeNames, std::string_view name) {
    for (std::size_t i = 0; i < typeNames.size(); ++i) {
        if (typeNames[i] == name) return static_cast<int>(i + 1);
    }
    return 0;
}

namespace {

enum class Which { First, Last };

int typeNamed(const SectionInfo& info, std::string_view name, Which which) {
    const std::optional<std::uint16_t> number = typeNumberNamed(name);
    NameBudget budget(info.section.size());
    const std::uint32_t within = resourcesWithinSection(info, 0);
    int found = 0;
    for (std::uint32_t t = 1; t <= within; ++t) {
        const ResourceName type = resourceName(info, t, -1);
        // A code unit makes at least one byte of text.
        const bool is = type.named ? budget.spend(type) && type.utf16.size() / 2 <= name.size() &&
                                         resourceNameText(type) == name
                                   : number && type.number == *number;
        if (!is) continue;
        found = static_cast<int>(t);
        if (which == Which::First) break;
    }
    return found;
}

}  // namespace

int lastTypeNamed(const SectionInfo& info, std::string_view name) {
    return typeNamed(info, name, Which::Last);
}

int firstTypeNamed(const SectionInfo& info, std::string_view name) {
    return typeNamed(info, name, Which::First);
}

IconImages::IconImages(const SectionInfo& info, std::int64_t iconType)
    : sectionSize_(info.section.size()) {
    if (iconType == 0) return;
    const std::uint32_t count = resourceCount(info, iconType);
    const std::uint32_t within = resourcesWithinSection(info, iconType);
    entries_.reserve(within + 1);
    for (std::uint32_t j = 1; j <= within; ++j) {
        ResourceName name = resourceName(info, iconType, j);
        if (!name.named) entries_.emplace_back(name.number, resourceData(info, iconType, j));
    }
    // The entries past the section are all number 0 with the same data; after every entry
    // within it, the first of them stands for them all.
    if (count > within) entries_.emplace_back(0, resourceData(info, iconType, within + 1));
    // Stable, so that the first entry of each number comes first among its equals.
    std::stable_sort(entries_.begin(), entries_.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
}

ByteView IconImages::numbered(std::uint16_t number) const {
    auto below = [](const auto& entry, std::uint16_t n) { return entry.first < n; };
    auto found = std::lower_bound(entries_.begin(), entries_.end(), number, below);
    if (found == entries_.end() || found->first != number) return {};
    return found->second;
}

}  // namespace tavo
