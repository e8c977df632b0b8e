#pragma once
// One search for the icon source of a path: the platform services it asks, the files it reads
// and the PE reader that live for the search. The steps of the search (association_icon.h,
// folder_icon.h) are built from the operations here.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "icons/pe_resource_reader.h"
#include "icons/search_files.h"
#include "platform/classes_registry.h"
#include "platform/file_access.h"
#include "platform/process_environment.h"
#include "platform/profile_files.h"

namespace tavo {

struct IconResolverServices {
    ClassesRegistry& registry;
    ProfileFiles& profiles;
    ProcessEnvironment& environment;
    FileAccess& files;
    // Lets the user-interface thread handle its pending window messages.
    std::function<void()> processMessages;
};

// Whether a walk over types or records lets pending messages through after each miss.
enum class Pauses { Yes, No };

class IconSearch {
public:
    explicit IconSearch(const IconResolverServices& services);

    const IconResolverServices& services() const { return services_; }
    PeResourceReader& reader() { return reader_; }

    // The file's first 5 MiB, as a raw icon file is read.
    SharedBytes readFileHead(std::string_view path);
    // The file as the PE reader and the extraction see it, read once for the search: the whole
    // file up to its limit (a file longer than a head is mapped rather than read). A step that
    // loads "the head" takes the first 5 MiB of it.
    SharedBytes readImage(std::string_view path);
    bool exists(std::string_view path);
    std::string expandEnvironment(std::string_view text);
    // The "SYSTEMROOT" variable + "\system32\". Written in the case of the folder's name on
    // disk under Wine, where a name in another case costs a scan of the parent folder; on
    // Windows the case makes no difference.
    std::string system32();

    // The file that holds the icon groups of file: file itself, or, for a program or library
    // that carries no icon group, its .mun file under "SYSTEMROOT"\SystemResources when that
    // exists (system_resources.h). Remembered for the last file asked.
    const std::string& groupHolder(std::string_view file);

    // The icon group at position of file (taken from its group holder) as the extraction
    // service makes it; empty when it makes nothing.
    SharedBytes extract(std::string_view file, std::int64_t position);

    // Loads the head of the file's group holder into the reader; false when it holds no
    // ".rsrc".
    bool loadHead(std::string_view path);
    // After a load: the number of types; when the head shows none, the whole file (up to its
    // limit) is loaded and listed instead.
    int listTypesOrWholeFile(std::string_view path);

    // After a load: file at position 1 when one of its types is "图标组"; each type before it
    // pauses. Empty without such a type.
    SharedBytes firstIconGroup(std::string_view file);

    // After listTypes: the group of the icon-group type at typeIndex that index names. A number
    // >= 0 is the 0-based position of the group; a negative one is minus the group's resource
    // number, compared by name with index without its "-" (each record that differs pauses when
    // pauses is Yes). Empty when nothing matches.
    SharedBytes indexedIconGroup(std::string_view file, std::int64_t typeIndex,
                                 std::string_view index, Pauses pauses);

    // The end of every search: the reader's image cleared.
    void finish();

private:
    const IconResolverServices& services_;
    SearchFiles files_;
    PeResourceReader reader_;
    std::string holderAskedFor_;
    std::string holder_;
};

// Whether the type at typeIndex of the reader is named "图标组".
bool isIconGroupType(const PeResourceReader& reader, std::int64_t typeIndex);

// The extraction position a numeric index gives: its value truncated toward zero, plus one.
// Values beyond any position give a position no file has.
std::int64_t positionOfIndex(double index);

}  // namespace tavo
