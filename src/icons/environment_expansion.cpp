#include "icons/environment_expansion.h"

#include <vector>

#include "text/gbk_scan.h"

namespace tavo {
namespace {

// No character takes more than four bytes, so no text within the bound is longer than this.
constexpr std::size_t kMaxExpandedBytes = 4 * kMaxExpandedCharacters;

std::vector<std::string> namesBetweenPercents(std::string_view text) {
    std::vector<std::string> names;
    std::size_t open = findText(text, "%");
    while (open != npos) {
        std::size_t close = findText(text, "%", open + 1);
        if (close == npos) break;
        names.emplace_back(text.substr(open + 1, close - open - 1));
        open = close;
    }
    return names;
}

std::size_t occurrences(std::string_view text, std::string_view needle) {
    std::size_t count = 0;
    for (std::size_t at = findText(text, needle); at != npos;
         at = findText(text, needle, at + needle.size())) {
        ++count;
    }
    return count;
}

// Characters as the text's units: a double-byte character counts one, a four-byte form two.
std::size_t characterCount(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t pos = 0; pos < text.size(); pos += unitLength(text, pos)) ++count;
    return count;
}

}  // namespace

std::string expandEnvironment(std::string_view text, const VariableLookup& variable) {
    if (text.size() > kMaxExpandedBytes) return {};
    std::string out(text);
    for (const std::string& name : namesBetweenPercents(text)) {
        std::string reference = "%" + name + "%";
        std::size_t count = occurrences(out, reference);
        if (count == 0) continue;  // asks for no variable it cannot use
        std::string value = variable(name) + "\\";
        if (value.size() > reference.size() &&
            (value.size() - reference.size()) > (kMaxExpandedBytes - out.size()) / count) {
            return {};
        }
        out = replaceText(out, reference, value);
    }
    out = replaceText(out, "\\\\", "\\");
    return characterCount(out) > kMaxExpandedCharacters ? std::string() : out;
}

}  // namespace tavo
