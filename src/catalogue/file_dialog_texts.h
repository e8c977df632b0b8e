#pragma once
// The texts the open-file dialogs take and give, kept apart from the dialogs themselves.
#include <string>
#include <string_view>
#include <vector>

namespace tavo {

// "更换背景": every picture type in one entry, so the dialog opens listing all of them, and
// no other entry: a program is no background.
inline constexpr std::string_view BackgroundFilter = "图片类型|*.jpg;*.jpeg;*.bmp;*.gif;*.png|";
inline constexpr std::string_view BackgroundPickerTitle = "打开文件";
inline constexpr std::string_view ManualAddTitle = "添加应用";

// A filter in the "|" form as the dialog takes it: each "|" a zero byte, then two more zero
// bytes. The replacement is byte by byte; none of the filter's characters holds a "|" byte.
std::string dialogFilter(std::string_view barSeparated);

// The paths a multiple-selection dialog gave: its buffer is either one full path, or a folder
// followed by the chosen names, each ended by a zero byte, the whole ended by another one.
std::vector<std::string> chosenPaths(std::string_view buffer);

}  // namespace tavo
