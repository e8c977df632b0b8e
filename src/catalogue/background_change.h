#pragma once
// "更换背景": the chosen picture becomes the main window's background at once and its path is
// kept in the settings file for the next start. Bytes that do not decode as a picture are
// neither shown nor kept.
#include <functional>
#include <string>
#include <string_view>

namespace tavo {

inline constexpr std::string_view NotAPictureText = "这个文件不是可以显示的图片：";
inline constexpr std::string_view BackgroundNotSavedText = "背景已更换，但无法保存到设置文件：";
inline constexpr std::string_view PictureTooLargeText = "图片文件超过 64 MiB，不能作为背景：";

enum class BackgroundChange {
  Unchanged,      // nothing chosen, or a missing or empty file
  NotAPicture,    // refused
  TooLarge,       // refused unread: the file is larger than a background may be
  Shown,          // shown and saved
  ShownNotSaved,  // shown until the program ends; the settings file could not be written
};

struct BackgroundServices {
  std::function<std::string(std::string_view path)> readFile;  // empty when unreadable
  std::function<bool(std::string_view path)> tooLarge;  // may be left empty
  std::function<bool(std::string_view bytes)> isPicture;
  std::function<void(std::string bytes)> show;
  std::function<bool(std::string_view path)> savePath;  // false when the settings were not written
};

BackgroundChange changeBackground(std::string_view chosenPath, const BackgroundServices& services);

}  // namespace tavo
