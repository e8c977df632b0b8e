#include "catalogue/target_root.h"

#include <gtest/gtest.h>

namespace tavo {
namespace {

TEST(TargetRoot, DrivesSharesAndPathsWithNoRoot) {
  struct Case {
    const char* target;
    RootKind kind;
    const char* root;
  };
  const Case cases[] = {
      {"C:\\Program Files\\app.exe", RootKind::Drive, "C:\\"},
      {"q:\\a.exe", RootKind::Drive, "q:\\"},
      {"\\\\server\\share\\tools\\a.exe", RootKind::Network, "\\\\server\\share\\"},
      {"\\\\server\\share", RootKind::Network, "\\\\server\\share\\"},
      {"\\\\?\\C:\\long\\a.exe", RootKind::Drive, "\\\\?\\C:\\"},
      {"\\\\?\\UNC\\srv\\s\\a.exe", RootKind::Network, "\\\\?\\UNC\\srv\\s\\"},
      // 服\ : the trail byte of a double-byte character is 0x5C, not a separator.
      {"\\\\\xB7\x5C\\s\\a.exe", RootKind::Network, "\\\\\xB7\x5C\\s\\"},
      {"\\\\server", RootKind::None, ""},
      {"\\\\server\\\\x", RootKind::None, ""},
      {"\\\\.\\pipe\\x", RootKind::None, ""},
      {"notepad.exe", RootKind::None, ""},
      {"C:relative.exe", RootKind::None, ""},
      {"", RootKind::None, ""},
  };
  for (const Case& c : cases) {
    const TargetRoot root = targetRoot(c.target);
    EXPECT_EQ(root.kind, c.kind) << c.target;
    EXPECT_EQ(root.root, c.root) << c.target;
  }
}

TEST(TargetRoot, ProgramsAreTheFilesThatCarryTheirOwnIcon) {
  EXPECT_TRUE(isProgramFile("C:\\a\\App.EXE"));
  EXPECT_TRUE(isProgramFile("C:\\a\\x.scr"));
  EXPECT_FALSE(isProgramFile("C:\\a\\readme.txt"));
  EXPECT_FALSE(isProgramFile("C:\\a.exe\\folder"));
  EXPECT_FALSE(isProgramFile("C:\\a\\Tool 2.exe x"));
}

}  // namespace
}  // namespace tavo
