#include "catalogue/file_dialog_texts.h"

#include <gtest/gtest.h>

namespace tavo {
namespace {

using Strings = std::vector<std::string>;
using namespace std::string_literals;

TEST(FileDialogTexts, FilterBarsBecomeZeroBytesWithTwoMoreAtTheEnd) {
  // The background's filter: every picture type in one entry and no other entry.
  EXPECT_EQ(dialogFilter(BackgroundFilter), "图片类型\0*.jpg;*.jpeg;*.bmp;*.gif;*.png\0\0\0"s);
  EXPECT_EQ(dialogFilter("a|*.a|b|*.b|"), "a\0*.a\0b\0*.b\0\0\0"s);
  EXPECT_EQ(dialogFilter(""), "\0\0"s);
}

TEST(FileDialogTexts, ChosenPathsFromAOneOrManyFileBuffer) {
  struct Case {
    std::string buffer;
    Strings paths;
  };
  const Case cases[] = {
      {"C:\\a\\one.exe\0\0"s, {"C:\\a\\one.exe"}},
      {"C:\\a\0one.exe\0two.exe\0\0"s, {"C:\\a\\one.exe", "C:\\a\\two.exe"}},
      {"C:\\\0x.exe\0y.exe\0\0"s, {"C:\\x.exe", "C:\\y.exe"}},  // a drive's root
      // A folder ending in a character whose second byte is a backslash's byte.
      {"C:\\\x95\x5C\0a\0b\0\0"s, {"C:\\\x95\x5C\\a", "C:\\\x95\x5C\\b"}},
      {"C:\\图片\0天空.png\0\0"s, {"C:\\图片\\天空.png"}},
      {"\0\0"s, {}},
      {""s, {}},
      {"C:\\no-terminator.exe"s, {"C:\\no-terminator.exe"}},
  };
  for (const Case& c : cases) EXPECT_EQ(chosenPaths(c.buffer), c.paths) << c.buffer;
}

}  // namespace
}  // namespace tavo
