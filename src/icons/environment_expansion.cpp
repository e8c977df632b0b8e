#include "icons/environment_expansion.h"

#include <vector>

#include "text/gbk_scan.h"

namespace tavo {
namespace {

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

}  // namespace

std::string expandEnvironment(std::string_view text, const VariableLookup& variable) {
    std::string out(text);
    for (const std::string& name : namesBetweenPercents(text)) {
        std::string reference = "%" + name + "%";
        if (findText(out, reference) == npos) continue;  // asks for no variable it cannot use
        out = replaceText(out, reference, variable(name) + "\\");
    }
    return replaceText(out, "\\\\", "\\");
}

}  // namespace tavo
