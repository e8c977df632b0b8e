#pragma once
// The four fixed categories: a folder beside the program each, and a tab caption.
#include <string>
#include <string_view>

namespace tavo {

inline constexpr int CategoryCount = 4;

// Folder name of category 1..4 ("常用", "游戏", "系统", "其他"); empty for any other number.
std::string_view categoryFolderName(int category);
// Tab caption of category 1..4 ("常用软件", "娱乐游戏", "系统工具", "其他"); empty otherwise.
std::string_view categoryCaption(int category);

// RunDirectory + "\" + folder name + "\"; empty for a number outside 1..4.
std::string categoryFolder(std::string_view runDirectory, int category);

}  // namespace tavo
