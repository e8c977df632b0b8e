#include "icons/icon_location.h"

#include "text/gbk_scan.h"

namespace tavo {
namespace {

constexpr std::string_view kFullWidthSpace = "\xA1\xA1";

// Length of the space at pos: 1, 2 for a full-width one, 0 for none.
std::size_t spaceAt(std::string_view text, std::size_t pos) {
    if (text[pos] == ' ') return 1;
    if (unitLength(text, pos) == 2 && text.substr(pos, 2) == kFullWidthSpace) return 2;
    return 0;
}

}  // namespace

std::vector<std::string> splitAtCommas(std::string_view text) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t comma = findText(text, ",", start);
        if (comma == npos) comma = text.size();
        fields.emplace_back(text.substr(start, comma - start));
        start = comma + 1;
    }
    return fields;
}

std::vector<std::string> associationFields(std::string_view value) {
    if (!value.empty() && value.front() == '@') value.remove_prefix(1);
    if (findText(value, ",") != npos) return splitAtCommas(replaceText(value, "\"", ""));
    // Read with its quotes, the program's path would name no file and the document would get
    // the blank icon instead of its program's.
    if (!value.empty() && value.front() == '"') {
        std::string_view rest = value.substr(1);
        return {std::string(rest.substr(0, findText(rest, "\"")))};
    }
    return splitAtCommas(replaceText(value, " \"", ","));
}

std::string trimSpaces(std::string_view path) {
    std::size_t begin = 0;
    while (begin < path.size() && spaceAt(path, begin) != 0) begin += spaceAt(path, begin);
    std::size_t end = begin;  // just after the last unit that is not a space
    for (std::size_t pos = begin; pos < path.size(); pos += unitLength(path, pos)) {
        if (spaceAt(path, pos) == 0) end = pos + unitLength(path, pos);
    }
    return std::string(path.substr(begin, end - begin));
}

bool isIconExtension(std::string_view extension) {
    return extension == "ico" || extension == "cur";
}

}  // namespace tavo
