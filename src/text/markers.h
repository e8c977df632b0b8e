#pragma once
// Cutting texts at markers, used by the drop handler and the weather page reader.
#include <string>
#include <string_view>

namespace tavo {

// The text between the first startMarker found from startPosition (1-based; below 1 means the
// text's start) and the next endMarker after it; empty when either is missing. In both markers
// "#引号" stands for a double quote. caseSensitive false folds letter case while searching.
std::string textBetween(std::string_view text, std::string_view startMarker,
                        std::string_view endMarker, int startPosition = 0,
                        bool caseSensitive = false);

// Everything after the last occurrence of marker; empty when there is none.
std::string textAfterLast(std::string_view text, std::string_view marker);

}  // namespace tavo
