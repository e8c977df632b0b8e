#include "icons/icon_resolver.h"

#include "generated/builtin_pictures.h"
#include "icons/association_icon.h"
#include "icons/environment_expansion.h"
#include "icons/file_reads.h"
#include "icons/folder_icon.h"
#include "icons/icon_choice.h"
#include "icons/icon_location.h"
#include "icons/system_resources.h"
#include "text/gbk_scan.h"
#include "text/path_text.h"

namespace tavo {
namespace {

SharedBytes builtIn(std::span<const std::uint8_t> icon) { return {nullptr, icon}; }

std::string searchExtension(std::string_view path) {
    std::string dotted = pathExtension(path);
    return lowerLetters(dotted.empty() ? dotted : dotted.substr(1));
}

}  // namespace

IconResolver::IconResolver(IconResolverServices services)
    : services_(std::move(services)), split_(std::make_shared<const IconSplit>()) {}

IconImage IconResolver::resolve(std::string_view path, int pixels) {
    SharedBytes source = findIconSource(path);
    int count = splitIcon(source);
    if (count == -1 || source.bytes.size() < 4) {
        return IconImage(reinterpret_cast<const char*>(DefaultDocumentIcon.data()),
                         DefaultDocumentIcon.size());
    }
    std::shared_ptr<const IconSplit> split = split_;
    return split->entries[chooseIconEntry(split->entries, pixels, services_.processMessages) - 1].bytes();
}

SharedBytes IconResolver::findIconSource(std::string_view path) {
    IconSearch search(services_);
    SharedBytes found = searchSteps(search, trimSpaces(path));
    search.finish();
    return found.bytes.empty() ? builtIn(DefaultDocumentIcon) : found;
}

SharedBytes IconResolver::searchSteps(IconSearch& search, std::string_view path) {
    std::string extension = searchExtension(path);
    SharedBytes found = associationIcon(search, {path, extension});
    if (!found.bytes.empty()) return found;
    if (services_.files.isDirectory(path)) return folderIcon(search, path);
    if (!beginsWithMz(search.readImage(path).bytes)) return {};
    found = search.extract(path, 1);
    return found.bytes.empty() ? builtIn(DefaultProgramIcon) : found;
}

int IconResolver::splitIcon(const SharedBytes& iconFile) {
    if (iconFile.bytes.size() >= 4 && iconImageCount(iconFile.bytes) == 0) return -1;
    split_ = std::make_shared<const IconSplit>(IconSplit{iconFile, iconEntries(iconFile.bytes)});
    return iconFile.bytes.size() < 4 ? 0 : iconImageCount(iconFile.bytes);
}

std::string IconResolver::expandEnvironment(std::string_view text) {
    return tavo::expandEnvironment(
        text, [this](std::string_view name) { return services_.environment.variable(name); });
}

SharedBytes IconResolver::readFileHead(std::string_view path) {
    return services_.files.readHead(path, kFileHeadBytes);
}

}  // namespace tavo
