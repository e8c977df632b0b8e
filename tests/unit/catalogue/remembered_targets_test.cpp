#include "catalogue/remembered_targets.h"

#include <gtest/gtest.h>

#include "fake_catalogue.h"

namespace tavo {
namespace {

// Targets follow their shortcuts through reads, writes, moves and deletes; an operation that
// failed on disk changes nothing remembered.
TEST(RememberedTargets, FollowTheShortcuts) {
  testing::FakeShortcutFiles disk;
  disk.add(R"(C:\t\常用\)", "a.lnk", R"(C:\a.exe)");
  RememberedTargets files(disk);
  const std::string a = R"(C:\t\常用\a.lnk)", b = R"(C:\t\常用\b.lnk)", c = R"(C:\t\常用\c.lnk)";
  using Targets = std::vector<std::string>;

  EXPECT_EQ(files.targetsOf({a}), Targets{""});  // not read yet: nothing known, nothing read
  EXPECT_EQ(files.readTarget(a), R"(C:\a.exe)");
  ASSERT_TRUE(files.writeShortcut(b, R"(D:\b.exe)"));
  EXPECT_EQ(files.targetsOf({a, b}), (Targets{R"(C:\a.exe)", R"(D:\b.exe)"}));

  disk.failingPaths.insert(c);
  EXPECT_FALSE(files.writeShortcut(c, R"(D:\c.exe)"));
  EXPECT_FALSE(files.moveFile(b, c));
  EXPECT_EQ(files.targetsOf({b, c}), (Targets{R"(D:\b.exe)", ""}));
  disk.failingPaths.clear();

  ASSERT_TRUE(files.moveFile(b, c));
  EXPECT_EQ(files.targetsOf({b, c}), (Targets{"", R"(D:\b.exe)"}));
  ASSERT_TRUE(files.deleteFile(a));
  EXPECT_EQ(files.targetsOf({a}), Targets{""});
}

}  // namespace
}  // namespace tavo
