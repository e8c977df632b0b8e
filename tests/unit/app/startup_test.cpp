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

TEST(BackgroundChoice, UsesTheNamedFileOnlyWhenItHasBytesThatArePicture) {
  const std::string builtin(DefaultBackground.begin(), DefaultBackground.end());
  int reads = 0;
  auto files = [&](std::string_view path) -> std::string {
    ++reads;
    if (path == "C:\\pic.png") return "PICTURE bytes";
    if (path == "C:\\tool.exe") return "MZ not a picture";
    return {};
  };
  auto isPicture = [](std::string_view bytes) { return bytes.starts_with("PICTURE"); };
  EXPECT_EQ(chooseBackground("C:\\pic.png", files, isPicture), "PICTURE bytes");
  EXPECT_EQ(chooseBackground("C:\\empty.png", files, isPicture), builtin);
  EXPECT_EQ(chooseBackground("C:\\tool.exe", files, isPicture), builtin);
  EXPECT_EQ(reads, 3);
  EXPECT_EQ(chooseBackground("", files, isPicture), builtin);
  EXPECT_EQ(reads, 3);  // an empty path is not looked up
  EXPECT_FALSE(builtin.empty());
}

}  // namespace
}  // namespace tavo

#include "app/tray_text.h"

namespace tavo {
namespace {

TEST(TrayTooltip, StartsWithTheNameAndCutsAt62BytesOnACharacterBoundary) {
  const std::string tip = trayTooltip("Tavo菜单工具 vs 1.3");
  EXPECT_EQ(tip.rfind("名称：Tavo菜单工具 vs 1.3\r\n", 0), 0u);
  EXPECT_LE(tip.size(), 62u);

  // A window text whose 62nd byte would be the first half of a character.
  const std::string odd = "x" + std::string(40, 'a') + "名称名称名称名称名称";
  const std::string cut = trayTooltip(odd);
  EXPECT_EQ(cut.size(), 61u);
  EXPECT_EQ(cut.substr(cut.size() - 2), "名");
  EXPECT_EQ(trayTooltip(std::string(80, 'a')).size(), 62u);
}

}  // namespace
}  // namespace tavo
