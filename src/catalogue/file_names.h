#pragma once
// Comparing file names and paths the way the Windows file system does.
#include <string_view>

namespace tavo {

// True when both name the same file: ASCII letters compare without case, the bytes of
// double-byte characters as they are.
bool sameFileName(std::string_view a, std::string_view b);

// The folder part of a path, keeping its trailing backslash; empty when there is no backslash.
std::string_view folderPart(std::string_view path);

}  // namespace tavo
