#pragma once
// What the message box tells when an entry could not be added or renamed; the shortcut's path
// or the name follows the text.
#include <string_view>

namespace tavo {

inline constexpr std::string_view AddFailedText = "无法创建快捷方式：";
inline constexpr std::string_view RenameFailedText = "无法重命名快捷方式：";
inline constexpr std::string_view NameTakenText = "当前分类已有同名的程序：";
inline constexpr std::string_view EntryGoneText = "要重命名的程序已不在分类中：";
inline constexpr std::string_view RetargetFailedText = "已重命名，但无法写入新的运行路径：";

}  // namespace tavo
