#include "icons/folder_icon.h"

#include <vector>

#include "icons/icon_location.h"
#include "icons/resource_directory.h"
#include "text/gbk_scan.h"
#include "text/number_text.h"

namespace tavo {
namespace {

constexpr std::string_view kClassInfo = ".ShellClassInfo";
constexpr std::string_view kHere = ".\\";

bool endsWithBackslash(std::string_view path) {
    return !path.empty() && findLastText(path, "\\") == path.size() - 1;
}

std::string withoutHere(std::string_view file) {
    return std::string(file.substr(0, kHere.size()) == kHere ? file.substr(kHere.size()) : file);
}

IconLocation systemFolderIcon(IconSearch& search, const std::string& folder) {
    return {search.system32() + "shell32.dll", folder.size() == 3 ? "79" : "126"};
}

IconLocation iconResource(IconSearch& search, const std::string& folder,
                          std::string_view resource) {
    std::vector<std::string> fields = splitAtCommas(resource);
    if (fields.size() == 1) fields.emplace_back("0");
    const std::string& first = fields[0];
    if (search.exists(first)) return {first, fields[1]};
    std::string file = first.substr(0, kHere.size()) == kHere ? folder + withoutHere(first)
                                                              : search.expandEnvironment(first);
    if (!search.exists(file)) file = folder + first;
    if (!search.exists(file)) file = search.system32() + "shell32.dll";
    return {file, fields[1]};
}

}  // namespace

IconLocation folderIconLocation(IconSearch& search, const std::string& folder) {
    std::string ini = folder + "desktop.ini";
    if (!search.exists(ini)) return systemFolderIcon(search, folder);
    ProfileFiles& profiles = search.services().profiles;
    std::string resource = profiles.value(ini, kClassInfo, "IconResource");
    if (!resource.empty()) return iconResource(search, folder, resource);
    std::string file = profiles.value(ini, kClassInfo, "IconFile");
    if (!search.exists(file)) {
        std::string inFolder = folder + withoutHere(file);
        file = search.exists(inFolder) ? inFolder : search.expandEnvironment(inFolder);
    }
    if (!search.exists(file)) return systemFolderIcon(search, folder);
    std::string index = profiles.value(ini, kClassInfo, "IconIndex");
    return {file, index.empty() ? "0" : index};
}

SharedBytes folderIcon(IconSearch& search, std::string_view path) {
    std::string folder(path);
    if (!endsWithBackslash(folder)) folder += "\\";
    IconLocation location = folderIconLocation(search, folder);
    if (number(location.index) >= 0) {
        return search.extract(location.file, positionOfIndex(number(location.index)));
    }
    if (!search.loadHead(location.file)) return {};
    // The same whole-file retry as an association's index: shell32.dll's groups may lie beyond
    // the head.
    search.listTypesOrWholeFile(location.file);
    // The types past the section's end are all named "0": none of them is an icon group.
    const int types = static_cast<int>(search.reader().typeNames().size());
    // A sound file has one icon-group type, whose entries lie in distinct bytes of the section;
    // a file that repeats the type over one huge directory stops once it has listed more
    // entries than its section could hold.
    const SectionInfo& info = search.reader().sectionInfo();
    std::uint64_t entriesLeft = info.section.size() / 8 + 1;
    for (int k = 1; k <= types; ++k) {
        if (!isIconGroupType(search.reader(), k)) continue;
        std::uint32_t entries = resourceCount(info, k);
        if (entries > entriesLeft) break;
        entriesLeft -= entries;
        SharedBytes found = search.indexedIconGroup(location.file, k, location.index, Pauses::No);
        if (!found.bytes.empty()) return found;
    }
    return {};
}

}  // namespace tavo
