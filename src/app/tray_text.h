#pragma once
#include <string>
#include <string_view>

namespace tavo {

// Shown only in the notification-area icon's tooltip, after the window text.
inline constexpr std::string_view AboutText = "\r\n一点即开的程序菜单";

// "名称：" + window text + AboutText, cut to its first 62 bytes without splitting a character.
std::string trayTooltip(std::string_view windowText);

}  // namespace tavo
