#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace tavo {

using ReadWholeFile = std::function<std::string(std::string_view path)>;
using IsPicture = std::function<bool(std::string_view bytes)>;

// The picture the main window starts with: the bytes of the file the settings name when that
// file has at least one byte and they decode as a picture, otherwise the built-in background.
std::string chooseBackground(std::string_view backgroundPath, const ReadWholeFile& readWholeFile,
                             const IsPicture& isPicture);

}  // namespace tavo
