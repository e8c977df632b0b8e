#pragma once
// Where the launcher keeps the files it writes for itself beside its settings (run counts, the
// icon cache): beside tavo.exe, as its settings and entries are, when a file can be made there;
// else, for a copy in a folder the user may not write (Program Files, a read-only share), the
// user's local application data folder + "\Tavo".
#include <string>
#include <string_view>

namespace tavo {

// The folder, ending in a backslash; made when it is the local one and missing. Empty when
// neither can be written.
std::string ownFilesFolder(std::string_view runDirectory);

// The file of that name in the folder; empty when the folder is.
std::string ownFilePath(std::string_view folder, std::string_view name);

}  // namespace tavo
