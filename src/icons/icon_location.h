#pragma once
// Texts of icon locations: a file and an index separated by a comma, as file associations and
// folders' "desktop.ini" files write them.
#include <string>
#include <string_view>
#include <vector>

namespace tavo {

// Fields separated by ",": an empty text gives none, a "," at the end adds no empty last field,
// two commas in a row give an empty field.
std::vector<std::string> splitAtCommas(std::string_view text);

// The fields of a file association's icon value (a "DefaultIcon" or an open command): a leading
// "@" dropped; in a value with "," every double quote is removed, then it is split at ",".
// A value without "," that begins with a double quote names the quoted file alone, without
// index: "C:\Program Files\App\app.exe" "%1", the usual open command, names app.exe.
// In any other value without "," each space followed by a double quote becomes "," before the
// split.
std::vector<std::string> associationFields(std::string_view value);

// The path with leading and trailing spaces removed: the ASCII space and the full-width space
// (A1 A1), which is matched only as a whole character.
std::string trimSpaces(std::string_view path);

// Whether a lower-case extension names an icon or cursor file.
bool isIconExtension(std::string_view extension);

}  // namespace tavo
