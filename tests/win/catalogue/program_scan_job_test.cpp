#include "catalogue/win32/program_scan_job.h"

#include <windows.h>

#include <gtest/gtest.h>

#include "platform/win32/com_ptr.h"
#include "platform/win32/shortcut_files.h"
#include "platform/win32/wide_text.h"
#include "temp_folder.h"

namespace tavo {
namespace {

constexpr UINT DoneMessage = WM_APP + 7;

// Waits (dispatching) for the job's message; false when it never came.
bool waitForDone(HWND window) {
  const ULONGLONG deadline = GetTickCount64() + 60000;
  MSG message;
  while (GetTickCount64() < deadline) {
    if (PeekMessageW(&message, window, DoneMessage, DoneMessage, PM_REMOVE)) return true;
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 200, QS_POSTMESSAGE);
  }
  return false;
}

TEST(ProgramScanJob, FindsTheShortcutsOfRealFoldersOnItsOwnThread) {
  ComApartment com;
  test::TempFolder folder{"scan"};
  Win32ShortcutFiles links;
  const std::string tool = folder.file("programs\\tool.exe");
  const std::string game = folder.file("programs\\游戏.exe");
  const std::string held = folder.file("programs\\held.exe");
  const std::string menu = folder.folder("menu\\Sub"), desktop = folder.folder("desktop");
  const std::string category = folder.folder("Tavo\\常用");
  ASSERT_TRUE(links.writeShortcut(menu + "工具 1.0.lnk", tool));
  ASSERT_TRUE(links.writeShortcut(desktop + "Game.lnk", game));
  ASSERT_TRUE(links.writeShortcut(desktop + "Held.lnk", held));
  ASSERT_TRUE(links.writeShortcut(desktop + "Folder.lnk", folder.path() + "programs"));
  ASSERT_TRUE(links.writeShortcut(desktop + "Gone.lnk", folder.path() + "gone.exe"));
  ASSERT_TRUE(links.writeShortcut(category + "mine.lnk", held));

  HWND window = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                GetModuleHandleW(nullptr), nullptr);
  ProgramScanJob job({{folder.path() + "menu"}, {desktop, 0}},
                     {category, folder.path() + "Tavo\\游戏\\"}, window, DoneMessage);
  ASSERT_TRUE(waitForDone(window));
  const auto found = job.takeResult();
  ASSERT_TRUE(found.has_value());
  EXPECT_EQ(*found, (std::vector<ScanCandidate>{{"Game", game}, {"工具 1.0", tool}}));
  EXPECT_FALSE(job.takeResult().has_value());  // handed out once

  // A job stopped at once ends without its message; destroying it waits for its thread.
  auto stopped = std::make_unique<ProgramScanJob>(std::vector<ScanRoot>{{folder.path()}},
                                                  std::vector<std::string>{}, window, DoneMessage);
  stopped.reset();
  DestroyWindow(window);
}

// The bytes of a UTF-16LE text file with its byte-order mark, as the shell writes desktop.ini.
std::string utf16File(std::string_view gb) {
  const std::wstring wide = toWide(gb);
  std::string bytes = "\xFF\xFE";
  for (wchar_t unit : wide) {
    bytes += static_cast<char>(unit & 0xFF);
    bytes += static_cast<char>(unit >> 8);
  }
  return bytes;
}

// A program group installed in English and shown in Chinese: its desktop.ini names one
// shortcut by a string of a resource module (found through an environment reference; string 2
// of the fixture is "工具") and another, in other letter case, by a plain text; a string that
// is not there leaves the file's name.
TEST(ProgramScanJob, NamesShortcutsAsTheirFoldersDesktopIniDoes) {
  ComApartment com;
  test::TempFolder folder{"scan-names"};
  Win32ShortcutFiles links;
  const std::string group = folder.folder("menu\\Accessories");
  ASSERT_TRUE(CopyFileW(toWide(TAVO_BINARY_DIR "/fixtures/pe/resources64.dll").c_str(),
                        toWide(group + "strings.dll").c_str(), FALSE));
  ASSERT_TRUE(SetEnvironmentVariableW(L"TAVO_SCAN_GROUP", toWide(group).c_str()));
  const std::string tool = folder.file("programs\\tool.exe");
  const std::string paint = folder.file("programs\\paint.exe");
  const std::string old = folder.file("programs\\old.exe");
  ASSERT_TRUE(links.writeShortcut(group + "Tool.lnk", tool));
  ASSERT_TRUE(links.writeShortcut(group + "Paint.lnk", paint));
  ASSERT_TRUE(links.writeShortcut(group + "Old.lnk", old));
  folder.file("menu\\Accessories\\desktop.ini",
              utf16File("[.ShellClassInfo]\r\nLocalizedResourceName=附件\r\n"
                        "[LocalizedFileNames]\r\n"
                        "Tool.lnk=@%TAVO_SCAN_GROUP%strings.dll,-2\r\n"
                        "paint.LNK=画图\r\n"
                        "Old.lnk=@%TAVO_SCAN_GROUP%strings.dll,-5\r\n"));

  HWND window = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                GetModuleHandleW(nullptr), nullptr);
  ProgramScanJob job({{folder.path() + "menu"}}, {}, window, DoneMessage);
  ASSERT_TRUE(waitForDone(window));
  const auto found = job.takeResult();
  ASSERT_TRUE(found.has_value());
  EXPECT_EQ(*found, (std::vector<ScanCandidate>{{"Old", old}, {"工具", tool}, {"画图", paint}}));
  EXPECT_EQ(job.looked(), 3u);
  DestroyWindow(window);
}

TEST(ProgramScanJob, RootsAreTheStartMenuProgramsAndTheDesktops) {
  ComApartment com;
  const std::vector<ScanRoot> roots = programScanRoots();
  ASSERT_EQ(roots.size(), 4u);
  for (const ScanRoot& root : roots) {
    const DWORD a = GetFileAttributesW(toWide(root.folder).c_str());
    EXPECT_TRUE(a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY)) << root.folder;
  }
  EXPECT_EQ(roots[0].depth, ScanDepth);  // the Start Menus are trees
  EXPECT_EQ(roots[3].depth, 0);          // a desktop's folders are the user's documents
}

}  // namespace
}  // namespace tavo
