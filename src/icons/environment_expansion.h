#pragma once
// Environment references written as %NAME% in icon locations.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace tavo {

using VariableLookup = std::function<std::string(std::string_view name)>;

// The longest path Windows knows, in characters. An expansion longer than this names no file.
inline constexpr std::size_t kMaxExpandedCharacters = 32'767;

// Every run of text between two successive "%" signs counts as a name (the literal text between
// two references included); each "%name%" (exact case) becomes the variable's value followed by
// "\", in the order the names were found; then each "\\" becomes "\" in one pass. A reference
// followed by its own "\" thus keeps a single separator, and one at the end of the text leaves a
// trailing "\".
//
// A result longer than kMaxExpandedCharacters gives empty text, and the growth is checked before
// each replacement is made: repeated references to long variables cannot make the text grow
// without bound.
std::string expandEnvironment(std::string_view text, const VariableLookup& variable);

}  // namespace tavo
