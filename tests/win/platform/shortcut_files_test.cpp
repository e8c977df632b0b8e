#include "platform/win32/shortcut_files.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <shlobj.h>
#include <shobjidl.h>

#include <algorithm>
#include <functional>

#include "formats/shell_link_check.h"
#include "platform/win32/com_ptr.h"
#include "platform/win32/whole_file.h"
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

// Shortcuts as the shell-link service writes them, with every field it offers set in turn, all
// pass the check that guards reading, and still read to their targets. (A relative path is left
// out: Wine's writer stores it without the flag that announces it, so such a file does not hold
// together and is refused. The launcher never sets one.)
TEST_F(ShortcutFilesTest, ShortcutsTheServiceWritesPassTheCheck) {
  const std::string system = "C:\\windows\\system32\\";
  const std::string deep = "C:\\" + std::string(200, 'd') + "\\" + std::string(40, 'f') + ".exe";
  struct Written {
    const char* what;
    std::string target;
    std::function<void(IShellLinkW&)> set;
  };
  const Written corpus[] = {
      {"an existing program", system + "notepad.exe", [](IShellLinkW&) {}},
      {"a missing program", "D:\\游戏\\𠀀 game.exe", [](IShellLinkW&) {}},
      {"a folder", "C:\\windows", [](IShellLinkW&) {}},
      {"a path near MAX_PATH", deep, [](IShellLinkW&) {}},
      {"every text field", system + "regedit.exe", [](IShellLinkW& l) {
         l.SetArguments(L"/s \"C:\\some file.reg\"");
         l.SetWorkingDirectory(L"C:\\windows");
         l.SetDescription(L"注册表编辑器");
         l.SetIconLocation(L"%SystemRoot%\\system32\\shell32.dll", 21);
         l.SetHotkey(MAKEWORD('R', HOTKEYF_CONTROL | HOTKEYF_ALT));
         l.SetShowCmd(SW_SHOWMINNOACTIVE);
       }},
      {"long arguments", system + "cmd.exe",
       [](IShellLinkW& l) { l.SetArguments(std::wstring(2000, L'a').c_str()); }},
      {"a working folder of 259 characters", system + "cmd.exe",
       [](IShellLinkW& l) { l.SetWorkingDirectory((L"C:\\" + std::wstring(256, L'w')).c_str()); }},
      {"an environment path", "%SystemRoot%\\system32\\notepad.exe", [](IShellLinkW&) {}},
  };
  for (const Written& w : corpus) {
    const std::string shortcut = folder + "corpus.lnk";
    ComPtr<IShellLinkW> link;
    CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                     reinterpret_cast<void**>(link.put()));
    ASSERT_TRUE(link) << w.what;
    ASSERT_TRUE(SUCCEEDED(link->SetPath(toWide(w.target).c_str()))) << w.what;
    w.set(*link.get());
    ASSERT_TRUE(SUCCEEDED(link.as<IPersistFile>()->Save(toWide(shortcut).c_str(), TRUE))) << w.what;
    const std::string bytes = readWholeFile(shortcut);
    ASSERT_FALSE(bytes.empty()) << w.what;
    EXPECT_EQ(checkShellLink(bytes), ShellLinkFault::None) << w.what;
    EXPECT_FALSE(files.readTarget(shortcut).empty()) << w.what;
  }
}

// A shortcut that holds only a relative path, in UTF-16.
std::string relativeOnly(const std::string& relative) {
  const unsigned char head[] = {0x4C, 0, 0, 0, 0x01, 0x14, 0x02, 0,    0, 0, 0, 0,
                                0xC0, 0, 0, 0, 0,    0,    0,    0x46, 0x88, 0, 0, 0};
  std::string bytes(std::begin(head), std::end(head));  // flags: a relative path, UTF-16
  bytes.resize(0x4C, '\0');
  bytes += static_cast<char>(relative.size() & 0xFF);
  bytes += static_cast<char>(relative.size() >> 8);
  for (char c : relative) bytes += std::string{c, '\0'};
  bytes.append(4, '\0');
  return bytes;
}

// A relative path of 4,003 characters overruns the service's buffer under Wine and ends the
// process as it loads; the file is refused before the service sees it and reads as no target.
TEST_F(ShortcutFilesTest, AShortcutTheServiceCannotReadSafelyReadsAsNoTarget) {
  writeRaw(folder + "long.lnk", relativeOnly(".\\" + std::string(4001, 'a')));
  ASSERT_TRUE(files.writeShortcut(folder + "good.lnk", "C:\\g.exe"));

  EXPECT_EQ(files.readTarget(folder + "long.lnk"), "");
  EXPECT_EQ(files.readTarget(folder + "good.lnk"), "C:\\g.exe");
}

// The service reads the file again after the check: the file is held against writes from the
// check to the service's read, so a shortcut another program is writing reads as no target
// rather than as bytes nobody checked, and reads again once the writer is done.
TEST_F(ShortcutFilesTest, AShortcutBeingWrittenReadsAsNoTargetUntilTheWriterIsDone) {
  ASSERT_TRUE(files.writeShortcut(folder + "busy.lnk", "C:\\b.exe"));
  HANDLE writer = CreateFileW(toWide(folder + "busy.lnk").c_str(), GENERIC_WRITE,
                              FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(writer, INVALID_HANDLE_VALUE);
  EXPECT_EQ(files.readTarget(folder + "busy.lnk"), "");
  CloseHandle(writer);
  EXPECT_EQ(files.readTarget(folder + "busy.lnk"), "C:\\b.exe");
}

// The service joins a relative path to the shortcut's folder in a buffer of 520 characters:
// a relative path of 250 characters reads (as itself, no such file being there) in a shallow
// folder and is refused in a folder nearly 300 characters deep, which Wine allows.
TEST_F(ShortcutFilesTest, ARelativePathIsHeldToWhatTheServiceCanJoinToItsFolder) {
  const std::string relative = std::string(246, 'a') + ".exe";
  writeRaw(folder + "shallow.lnk", relativeOnly(relative));
  EXPECT_EQ(files.readTarget(folder + "shallow.lnk"), relative);

  const std::string deep = folder + std::string(120, 'd') + "\\" + std::string(120, 'e') + "\\";
  files.createFolder(deep.substr(0, folder.size() + 121));
  files.createFolder(deep);
  writeRaw(deep + "deep.lnk", relativeOnly(relative));
  EXPECT_EQ(files.readTarget(deep + "deep.lnk"), "");
  DeleteFileW(toWide(deep + "deep.lnk").c_str());
  RemoveDirectoryW(toWide(deep).c_str());
  RemoveDirectoryW(toWide(deep.substr(0, folder.size() + 121)).c_str());
}

}  // namespace
}  // namespace tavo
