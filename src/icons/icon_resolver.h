#pragma once
// The icon of any path, as the icon grid shows it: a single-image icon file.
//
// findIconSource searches, in a fixed order, for an icon file: the file associated with the
// path's extension, the icon of a folder, the first icon group of an executable, and the two
// built-in icons last. resolve cuts the found file into its images and picks the one to show.
// Nothing is cached: every call asks the disk and the registry again.
//
// No temporary file: the icon group that extraction makes is handed to the search in memory, as
// it would read it back from a file, so two running launchers share no file and none outlives a
// call. (Through a file, the writing, reading back and deleting took three times as long as all
// the rest of a resolution under Wine.)
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "icons/icon_choice.h"
#include "icons/icon_entry.h"
#include "icons/icon_search.h"

namespace tavo {

class IconResolver {
public:
    explicit IconResolver(IconResolverServices services);

    // Never empty: DefaultDocumentIcon when nothing better is found. pixels is the side of
    // the picture the caller draws (icon_choice.h): above 48 a larger image may be chosen,
    // still unscaled; the caller scales it to iconPictureSide(pixels).
    IconImage resolve(std::string_view path, int pixels = kGridIconPixels);

    // An icon file with one or more images (or a cursor file); never empty.
    SharedBytes findIconSource(std::string_view path);

    // Fills the entries from the file: 0 (entries emptied) for a file shorter than 4 bytes; -1
    // (entries unchanged) when its image count is 0; else the count. The entries past the end
    // of the file are counted, and only the first of them is made (see iconEntries).
    int splitIcon(const SharedBytes& iconFile);
    const std::vector<IconEntry>& entries() const { return split_->entries; }

    std::string expandEnvironment(std::string_view text);
    SharedBytes readFileHead(std::string_view path);

private:
    SharedBytes searchSteps(IconSearch& search, std::string_view path);

    IconResolverServices services_;
    // Shared with a walk of resolve in progress: a message handled during the walk may resolve
    // another path, and the walk goes on over its own split.
    std::shared_ptr<const IconSplit> split_;
};

}  // namespace tavo
