#include "icons/icon_search.h"

#include <vector>

#include "icons/environment_expansion.h"
#include "icons/file_reads.h"
#include "icons/icon_extraction.h"
#include "text/gbk_scan.h"
#include "text/number_text.h"

namespace tavo {

IconSearch::IconSearch(const IconResolverServices& services, std::string tempIconFile)
    : services_(services), tempIconFile_(std::move(tempIconFile)) {}

SharedBytes IconSearch::readFileHead(std::string_view path) {
    return services_.files.readHead(path, kFileHeadBytes);
}

bool IconSearch::exists(std::string_view path) { return services_.files.exists(path); }

std::string IconSearch::expandEnvironment(std::string_view text) {
    return tavo::expandEnvironment(
        text, [this](std::string_view name) { return services_.environment.variable(name); });
}

std::string IconSearch::system32() {
    return services_.environment.variable("SYSTEMROOT") + "\\System32\\";
}

SharedBytes IconSearch::extract(std::string_view file, std::int64_t position) {
    // Read back only what this extraction wrote: a file left over from elsewhere is no answer.
    if (!extractIconGroupToFile(services_.files, file, position, tempIconFile_)) return {};
    // A copy, not a view: the file is deleted before the search ends.
    SharedBytes written = readFileHead(tempIconFile_);
    return shareBytes(Bytes(written.bytes.begin(), written.bytes.end()));
}

bool IconSearch::loadHead(std::string_view path) { return reader_.load(readFileHead(path)); }

int IconSearch::listTypesOrWholeFile(std::string_view path) {
    std::vector<std::string> names;
    int count = reader_.listTypes(names);
    if (count != 0) return count;
    reader_.load(services_.files.readHead(path, kWholeFileBytes));
    return reader_.listTypes(names);
}

SharedBytes IconSearch::firstIconGroup(std::string_view file) {
    std::vector<std::string> names;
    int count = reader_.listTypes(names);
    for (int k = 1; k <= count; ++k) {
        if (isIconGroupType(reader_, k)) return extract(file, 1);
        services_.processMessages();
    }
    return {};
}

SharedBytes IconSearch::indexedIconGroup(std::string_view file, std::int64_t typeIndex,
                                         std::string_view index, Pauses pauses) {
    double value = number(index);
    if (value >= 0) return extract(file, positionOfIndex(value));
    std::string name = replaceText(index, "-", "");
    std::vector<ResourceRecord> records;
    int count = reader_.listResources(typeIndex, records);
    for (int l = 1; l <= count; ++l) {
        if (records[l - 1].name == name) return extract(file, l);
        if (pauses == Pauses::Yes) services_.processMessages();
    }
    return {};
}

void IconSearch::finish() {
    reader_.clearImage();
    services_.files.deleteFile(tempIconFile_);
}

bool isIconGroupType(const PeResourceReader& reader, std::int64_t typeIndex) {
    // typeName's rule without copying each name: a walk may pass 131,070 types.
    const std::vector<std::string>& names = reader.typeNames();
    bool inList = typeIndex >= 1 && static_cast<std::uint64_t>(typeIndex) <= names.size();
    return reader.loaded() && inList && names[typeIndex - 1] == "图标组";
}

std::int64_t positionOfIndex(double index) {
    constexpr double kBeyondEveryFile = 1u << 31;
    if (index >= kBeyondEveryFile) return static_cast<std::int64_t>(kBeyondEveryFile);
    return static_cast<std::int64_t>(index) + 1;
}

}  // namespace tavo
