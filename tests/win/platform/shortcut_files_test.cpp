#include "platform/win32/shortcut_files.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/win32/com_ptr.h"
#include "platform/win32/wide_text.h"

namespace tavo {
namespace {

class ShortcutFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    parent = fromWide(temp) + "tavo-shortcuts-" + std::to_string(GetCurrentProcessId());
    folder = parent + "\\常用\\";
    files.createFolder(parent);
    files.createFolder(folder);
  }
  void TearDown() override {
    for (const std::string& name : files.listShortcuts(folder)) files.deleteFile(folder + name);
    RemoveDirectoryW(toWide(folder).c_str());
    RemoveDirectoryW(toWide(parent).c_str());
  }
  void writeRaw(const std::string& path, std::string_view bytes) {
    HANDLE h = CreateFileW(toWide(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    DWORD written = 0;
    WriteFile(h, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    CloseHandle(h);
  }

  ComApartment com;
  Win32ShortcutFiles files;
  std::string parent, folder;
};

TEST_F(ShortcutFilesTest, WritesAndReadsTargetsWithChineseAndFourByteCharacters) {
  // 𠀀 (U+20000) and 😀 have only four-byte GB18030 forms.
  const std::string target = "C:\\程序\\𠀀工具\\😀.exe";
  const std::string shortcut = folder + "记事本 𠀀.lnk";
  ASSERT_TRUE(files.writeShortcut(shortcut, target));
  EXPECT_EQ(files.readTarget(shortcut), target);
  const auto names = files.listShortcuts(folder);
  EXPECT_NE(std::find(names.begin(), names.end(), "记事本 𠀀.lnk"), names.end());

  ASSERT_TRUE(files.writeShortcut(shortcut, "D:\\other.exe"));  // replaces
  EXPECT_EQ(files.readTarget(shortcut), "D:\\other.exe");
}

TEST_F(ShortcutFilesTest, ANonShortcutReadsAsEmptyTargetAndHiddenFilesAreListed) {
  writeRaw(folder + "fake.lnk", "not a shortcut at all");
  EXPECT_EQ(files.readTarget(folder + "fake.lnk"), "");
  EXPECT_EQ(files.readTarget(folder + "missing.lnk"), "");

  ASSERT_TRUE(files.writeShortcut(folder + "hidden.lnk", "C:\\h.exe"));
  SetFileAttributesW(toWide(folder + "hidden.lnk").c_str(),
                     FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM);
  CreateDirectoryW(toWide(folder + "folder.lnk").c_str(), nullptr);
  auto names = files.listShortcuts(folder);
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"fake.lnk", "hidden.lnk"}));
  RemoveDirectoryW(toWide(folder + "folder.lnk").c_str());
  SetFileAttributesW(toWide(folder + "hidden.lnk").c_str(), FILE_ATTRIBUTE_NORMAL);
}

TEST_F(ShortcutFilesTest, DeleteReportsWhatHappened) {
  ASSERT_TRUE(files.writeShortcut(folder + "a.lnk", "C:\\a.exe"));
  EXPECT_TRUE(files.deleteFile(folder + "a.lnk"));
  EXPECT_TRUE(files.listShortcuts(folder).empty());
  EXPECT_TRUE(files.deleteFile(folder + "a.lnk"));  // already gone
  EXPECT_FALSE(files.writeShortcut(folder + "no\\such\\folder\\b.lnk", "C:\\b.exe"));
}

TEST_F(ShortcutFilesTest, MovesNeverReplaceAnotherFile) {
  ASSERT_TRUE(files.writeShortcut(folder + "Notepad.lnk", "C:\\n.exe"));
  ASSERT_TRUE(files.writeShortcut(folder + "other.lnk", "C:\\o.exe"));
  EXPECT_FALSE(files.moveFile(folder + "Notepad.lnk", folder + "OTHER.lnk"));
  EXPECT_EQ(files.readTarget(folder + "other.lnk"), "C:\\o.exe");
  EXPECT_TRUE(files.moveFile(folder + "Notepad.lnk", folder + "编辑器 𠀀.lnk"));
  EXPECT_EQ(files.readTarget(folder + "编辑器 𠀀.lnk"), "C:\\n.exe");
  auto names = files.listShortcuts(folder);
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"other.lnk", "编辑器 𠀀.lnk"}));
  EXPECT_FALSE(files.moveFile(folder + "gone.lnk", folder + "new.lnk"));
  EXPECT_FALSE(files.moveFile(folder + "other.lnk", folder + "no such folder\\other.lnk"));
}

TEST_F(ShortcutFilesTest, ExistenceIsASearchThatFindsAFileOrFolder) {
  ASSERT_TRUE(files.writeShortcut(folder + "a.lnk", "C:\\a.exe"));
  EXPECT_TRUE(files.exists(folder + "a.lnk"));
  EXPECT_TRUE(files.exists(folder + "*.lnk"));  // a pattern that matches something
  EXPECT_TRUE(files.exists(parent));            // a folder
  EXPECT_FALSE(files.exists(folder + "*.exe"));
  EXPECT_FALSE(files.exists(folder + "missing.exe"));
  EXPECT_FALSE(files.exists(""));
}

}  // namespace
}  // namespace tavo
