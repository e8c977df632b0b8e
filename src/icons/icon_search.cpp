#include "icons/icon_search.h"

#include <algorithm>
#include <vector>

#include "icons/environment_expansion.h"
#include "icons/file_reads.h"
#include "icons/icon_extraction.h"
#include "icons/system_resources.h"
#include "text/gbk_scan.h"
#include "text/number_text.h"

namespace tavo {

IconSearch::IconSearch(const IconResolverServices& services)
    : services_(services), files_(services.files) {}

SharedBytes IconSearch::readFileHead(std::string_view path) {
    return files_.readHead(path, kFileHeadBytes);
}

SharedBytes IconSearch::readImage(std::string_view path) {
    return files_.readHead(path, kWholeFileBytes);
}

namespace {

SharedBytes headOf(const SharedBytes& image) {
    return {image.owner, image.bytes.first(std::min(image.bytes.size(), kFileHeadBytes))};
}

}  // namespace

bool IconSearch::exists(std::string_view path) { return files_.exists(path); }

std::string IconSearch::expandEnvironment(std::string_view text) {
    return tavo::expandEnvironment(
        text, [this](std::string_view name) { return services_.environment.variable(name); });
}

std::string IconSearch::system32() {
    return services_.environment.variable("SYSTEMROOT") + "\\system32\\";
}

const std::string& IconSearch::groupHolder(std::string_view file) {
    if (file == holderAskedFor_ && !holder_.empty()) return holder_;
    holderAskedFor_ = file;
    holder_ = file;
    SharedBytes image = readImage(file);
    if (!beginsWithMz(image.bytes)) return holder_;
    if (carriesIconGroup(headOf(image), [&] { return image; })) return holder_;
    std::string mun = munPath(services_.environment.variable("SYSTEMROOT"), file);
    if (exists(mun)) holder_ = mun;
    return holder_;
}

SharedBytes IconSearch::extract(std::string_view file, std::int64_t position) {
    // Handed over in memory rather than through a temporary file: nothing on disk for another
    // running launcher to overwrite, and no file left behind.
    return extractIconGroup(files_, file, groupHolder(file), position);
}

bool IconSearch::loadHead(std::string_view path) {
    return reader_.load(headOf(readImage(groupHolder(path))));
}

int IconSearch::listTypesOrWholeFile(std::string_view path) {
    int count = reader_.listTypes();
    if (count != 0) return count;
    reader_.load(readImage(groupHolder(path)));
    return reader_.listTypes();
}

SharedBytes IconSearch::firstIconGroup(std::string_view file) {
    reader_.listTypes();
    // The types past the section's end are all named "0": none of them is an icon group.
    const int count = static_cast<int>(reader_.typeNames().size());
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
    const int count = reader_.listResources(typeIndex, records);
    const int listed = static_cast<int>(records.size());
    for (int l = 1; l <= listed; ++l) {
        if (records[l - 1].name == name) return extract(file, l);
        if (pauses == Pauses::Yes) services_.processMessages();
    }
    // The entries past the section's end, all alike: the first of them answers for them all.
    if (count > listed && reader_.record(static_cast<int>(typeIndex), listed + 1)->name == name) {
        return extract(file, listed + 1);
    }
    return {};
}

void IconSearch::finish() { reader_.clearImage(); }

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
