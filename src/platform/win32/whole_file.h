#pragma once
#include <windows.h>

#include <string>
#include <string_view>

namespace tavo {

// The file's bytes, or empty bytes when it is missing or cannot be read. Files larger than
// maxBytes are refused (empty), so no file can make the program allocate without bound.
std::string readWholeFile(std::string_view path, std::size_t maxBytes = 256u << 20);
// The same from a file opened for reading, from its start.
std::string readOpenFile(HANDLE file, std::size_t maxBytes);

// The full path of the running executable.
std::string executablePath();

}  // namespace tavo
