#include <gtest/gtest.h>

#include "app/background_choice.h"
#include "app/run_directory.h"
#include "generated/builtin_pictures.h"

namespace tavo {
namespace {

TEST(RunDirectory, IsTheExecutablesFolderWithoutTrailingBackslash) {
  EXPECT_EQ(runDirectoryOf("C:\\Program Files\\Tavo\\tavo.exe"), "C:\\Program Files\\Tavo");
  EXPECT_EQ(runDirectoryOf("D:\\tools.v2\\tavo.exe"), "D:\\tools.v2");
  // "表" is B1 ED and "豹" B1 AA; "\x95\x5C" is a character whose second byte is a backslash.
  EXPECT_EQ(runDirectoryOf("C:\\\x95\x5C\\tavo.exe"), "C:\\\x95\x5C");
  EXPECT_EQ(runDirectoryOf("C:\\a\x95\x5Ctavo.exe"), "C:");
  EXPECT_EQ(settingsFilePath("C:\\Tavo"), "C:\\Tavo\\PEIZvs1.3.ini");
}

TEST(BackgroundChoice, UsesTheNamedFileOnlyWhenItHasBytes) {
  const std::string builtin(DefaultBackground.begin(), DefaultBackground.end());
  int reads = 0;
  auto files = [&](std::string_view path) -> std::string {
    ++reads;
    if (path == "C:\\pic.png") return "not checked to be a picture";
    return {};
  };
  EXPECT_EQ(chooseBackground("C:\\pic.png", files), "not checked to be a picture");
  EXPECT_EQ(chooseBackground("C:\\empty.png", files), builtin);
  EXPECT_EQ(reads, 2);
  EXPECT_EQ(chooseBackground("", files), builtin);
  EXPECT_EQ(reads, 2);  // an empty path is not looked up
  EXPECT_FALSE(builtin.empty());
}

}  // namespace
}  // namespace tavo
