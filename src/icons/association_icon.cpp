#include "icons/association_icon.h"

#include <optional>
#include <string>
#include <vector>

#include "icons/icon_location.h"
#include "text/gbk_scan.h"
#include "text/path_text.h"

namespace tavo {
namespace {

std::string lowerExtension(std::string_view path) { return lowerLetters(extension(path)); }

// The association's value: the class's "DefaultIcon", or its open command.
std::string associationValue(ClassesRegistry& registry, std::string_view fileExtension) {
    std::string extensionKey = ".";
    extensionKey.append(fileExtension).append("\\");
    std::string classKey = registry.defaultValue(extensionKey);
    std::string value = registry.defaultValue(classKey + "\\DefaultIcon\\");
    if (value.empty()) value = registry.defaultValue(classKey + "\\shell\\open\\command\\");
    return value;
}

// A file and an index. The whole-file retry lets a group beyond the head still be found by
// index, as shell32.dll's are.
SharedBytes fileWithIndex(IconSearch& search, std::string_view fileField, std::string_view index) {
    std::string file = search.expandEnvironment(fileField);
    std::string fileExtension = lowerExtension(file);
    std::string cleanIndex = replaceText(index, "%", "");
    if (!search.exists(file)) {
        file = search.system32() + file;
        if (!search.exists(file)) return {};
    }
    if (!search.loadHead(file)) {
        return isIconExtension(fileExtension) ? search.readFileHead(file) : SharedBytes{};
    }
    PeResourceReader& reader = search.reader();
    search.listTypesOrWholeFile(file);
    // The types past the section's end are all named "0": none of them is an icon group.
    const int types = static_cast<int>(reader.typeNames().size());
    for (int k = 1; k <= types; ++k) {
        if (isIconGroupType(reader, k)) {
            return search.indexedIconGroup(file, k, cleanIndex, Pauses::Yes);
        }
        search.services().processMessages();
    }
    return {};
}

// The first group of file when its head loads; none when it does not.
std::optional<SharedBytes> firstGroupIfLoaded(IconSearch& search, std::string_view file) {
    if (!search.loadHead(file)) return std::nullopt;
    return search.firstIconGroup(file);
}

// The path's own icon: an icon file's bytes, or the first group of a program.
SharedBytes pathItself(IconSearch& search, const SearchPath& target) {
    if (isIconExtension(target.extension)) return search.readFileHead(target.path);
    return firstGroupIfLoaded(search, target.path).value_or(SharedBytes{});
}

// A file without an index: the first group of the file, of the system folder's file of that
// name, or of the path; or an icon file's own bytes. The file's name is not expanded.
//
// "%1" stands for the path itself, as the shell reads it. It is not looked for as a file: a
// file called "%1" in the current folder or the system folder would otherwise give its icon to
// every program and icon file (and under Wine the two fruitless searches cost more than
// reading the file).
SharedBytes fileWithoutIndex(IconSearch& search, std::string_view file, const SearchPath& target) {
    bool iconFile = isIconExtension(lowerExtension(file));
    bool iconTarget = isIconExtension(target.extension);
    if (file == "%1") return pathItself(search, target);
    if (search.exists(file)) {
        if (auto found = firstGroupIfLoaded(search, file)) return *found;
        if (iconFile) return search.readFileHead(file);
        if (auto found = firstGroupIfLoaded(search, target.path)) return *found;
        return iconTarget ? search.readFileHead(target.path) : SharedBytes{};
    }
    std::string systemFile = search.system32() + std::string(file);
    if (search.exists(systemFile)) {
        if (auto found = firstGroupIfLoaded(search, systemFile)) return *found;
        return iconFile ? search.readFileHead(systemFile) : SharedBytes{};
    }
    return pathItself(search, target);
}

}  // namespace

SharedBytes associationIcon(IconSearch& search, const SearchPath& target) {
    std::string value = associationValue(search.services().registry, target.extension);
    std::vector<std::string> fields = associationFields(value);
    if (fields.size() == 2) return fileWithIndex(search, fields[0], fields[1]);
    if (fields.size() == 1) return fileWithoutIndex(search, fields[0], target);
    return {};
}

}  // namespace tavo
