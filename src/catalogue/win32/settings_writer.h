#pragma once
// Writing one value into an INI file kept in GB18030 bytes, whatever the system's code page.
#include <string_view>

namespace tavo {

// Sets key in section of the file at iniPath, keeping the rest of the file; the file is created
// when missing. The new text replaces the old one in one step, so a failed write leaves the old
// file whole. False when the file could not be read or written.
bool writeIniValue(std::string_view iniPath, std::string_view section, std::string_view key,
                   std::string_view value);

}  // namespace tavo
