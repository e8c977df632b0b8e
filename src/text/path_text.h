#pragma once
// Texts taken from paths: Windows paths with backslashes, GB18030 bytes.
#include <string>
#include <string_view>

namespace tavo {

// The file-name part (after the last backslash) with its extension (from its last dot) cut
// off: C:\a\b.c.exe -> "b.c", C:\a\tool -> "tool", C:\a\.hidden -> "".
std::string entryName(std::string_view path);

// The shell's path-extension rule: the part from the last dot on, provided no blank or
// backslash comes anywhere after that dot; empty otherwise. "Tool 2.5" -> ".5",
// "Office 2.0 Pro" -> "".
std::string pathExtension(std::string_view path);

// The part after the last "." wherever it stands (no dot: empty). Used on registry paths.
std::string extension(std::string_view path);

}  // namespace tavo
