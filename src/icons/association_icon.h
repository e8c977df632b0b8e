#pragma once
// The icon a file association names for a path: the class of the path's extension, its
// "DefaultIcon" (or, without one, its open command), and the file and index in that value.
#include <string_view>

#include "icons/icon_search.h"

namespace tavo {

// The path as the search sees it: trimmed, and the lower-case extension of its last component
// as the shell finds it (no dot; empty when there is none).
struct SearchPath {
    std::string_view path;
    std::string_view extension;
};

// The icon bytes the association leads to; empty when it leads nowhere.
SharedBytes associationIcon(IconSearch& search, const SearchPath& target);

}  // namespace tavo
