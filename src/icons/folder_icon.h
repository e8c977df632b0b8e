#pragma once
// The icon of a folder: the one its "desktop.ini" names, or the system's folder or drive icon.
#include <string>
#include <string_view>

#include "icons/icon_search.h"

namespace tavo {

// A file and an index as icon locations give them: a number >= 0 is the 0-based position of
// the icon group, a negative one minus the group's resource number.
struct IconLocation {
    std::string file;
    std::string index;
};

// folder ends with "\". Without a "desktop.ini": shell32.dll of the system folder at index "79"
// for a drive's root (3 bytes, such as C:\) and "126" for any other folder. With one: its
// "IconResource" (file and index, index 0 when none is given), or else its "IconFile" and
// "IconIndex"; a file named relative to the folder (".\" or a bare name) is found there, and an
// "IconResource" file that cannot be found falls back to shell32.dll with its own index.
IconLocation folderIconLocation(IconSearch& search, const std::string& folder);

// The icon bytes for a path that names a folder.
SharedBytes folderIcon(IconSearch& search, std::string_view path);

}  // namespace tavo
