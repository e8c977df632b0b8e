#pragma once
// The settings file "PEIZvs1.3.ini": an INI text kept in GBK bytes whatever the system's code
// page, read and written the way the Windows private-profile functions treat such a file
// (section and key names compared without letter case, blanks around names and values ignored,
// a value in double quotes taken without them).
#include <string>
#include <string_view>

namespace tavo {

inline constexpr std::string_view SettingsSection = "Tavo";
inline constexpr std::string_view BackgroundKey = "LuJing";

// The value of key in section; empty when the section or key is missing. A file that starts
// with a UTF-16 byte-order mark is read as UTF-16.
std::string iniValue(std::string_view iniBytes, std::string_view section, std::string_view key);

// The file with key in section set to value: an existing key is replaced in place, a missing
// key is added at the end of its section, a missing section is added at the end of the file.
// Lines end with CR LF.
std::string withIniValue(std::string_view iniBytes, std::string_view section, std::string_view key,
                         std::string_view value);

}  // namespace tavo
