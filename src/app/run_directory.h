#pragma once
#include <string>
#include <string_view>

namespace tavo {

// The folder that holds the program's executable, without a trailing backslash, from the
// executable's full path (GB18030 text).
std::string runDirectoryOf(std::string_view executablePath);

// Where the settings are kept: RunDirectory + "\PEIZvs1.3.ini".
std::string settingsFilePath(std::string_view runDirectory);

}  // namespace tavo
