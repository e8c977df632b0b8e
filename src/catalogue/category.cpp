#include "catalogue/category.h"

#include <array>

namespace tavo {
namespace {

struct CategoryNames {
  std::string_view folder;
  std::string_view caption;
};

constexpr std::array<CategoryNames, CategoryCount> Categories{{
    {"常用", "常用软件"},
    {"游戏", "娱乐游戏"},
    {"系统", "系统工具"},
    {"其他", "其他"},
}};

bool valid(int category) { return category >= 1 && category <= CategoryCount; }

}  // namespace

std::string_view categoryFolderName(int category) {
  return valid(category) ? Categories[category - 1].folder : std::string_view{};
}

std::string_view categoryCaption(int category) {
  return valid(category) ? Categories[category - 1].caption : std::string_view{};
}

std::string categoryFolder(std::string_view runDirectory, int category) {
  if (!valid(category)) return {};
  return std::string(runDirectory) + "\\" + std::string(categoryFolderName(category)) + "\\";
}

}  // namespace tavo
