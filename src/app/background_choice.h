#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace tavo {

using ReadWholeFile = std::function<std::string(std::string_view path)>;

// The picture the main window starts with: the bytes of the file the settings name when that
// file has at least one byte, otherwise the built-in background. The bytes are not checked to
// be a picture here; drawing decides what to make of them.
std::string chooseBackground(std::string_view backgroundPath, const ReadWholeFile& readWholeFile);

}  // namespace tavo
