// The icon resolver over the real services under Wine: the prefix's registry and executables,
// shell32.dll for folders and drives, desktop.ini folders, icon and cursor files made here.
// No call writes a file.
#include <gtest/gtest.h>

#include "../../unit/icon_resolver/icon_fixtures.h"
#include "generated/builtin_pictures.h"
#include "icons/icon_resolver.h"
#include "platform/win32/icon_platform.h"
#include "platform/win32/wide_text.h"
#include "system_icons.h"
#include "test_places.h"

namespace tavo {
namespace {

using test::icon;
using test::TestIcon;

const std::string kId = std::to_string(GetCurrentProcessId());
const std::string kSystem = "C:\\windows\\system32\\";
const std::string kShell32 = kSystem + "shell32.dll";

IconImage builtIn(std::span<const std::uint8_t> picture) {
  return IconImage(picture.begin(), picture.end());
}

Bytes imageOf(const IconImage& icon) { return Bytes(icon.begin() + 22, icon.end()); }
ByteView bytesOf(const IconImage& icon) {
  return ByteView(reinterpret_cast<const std::uint8_t*>(icon.data()), icon.size());
}

// The real file access, counting what is written.
struct CountedFiles : Win32FileAccess {
  bool writeFile(std::string_view path, ByteView bytes) override {
    ++written;
    return Win32FileAccess::writeFile(path, bytes);
  }
  int written = 0;
};

class WinResolver : public testing::Test {
 protected:
  IconImage resolve(const std::string& path) {
    IconImage icon = resolver.resolve(path);
    EXPECT_EQ(files.written, 0) << "a file written for " << path;
    return icon;
  }

  Win32IconPlatform platform;
  CountedFiles files;
  IconResolver resolver{{platform.registry, platform.profiles, platform.environment, files, [] {}}};
  test::TestFolder folder{"tavo-resolver"};
  test::TestClasses classes;
};

TEST_F(WinResolver, PrefixExecutablesShowThe48PixelImageOfTheirFirstGroup) {
  int compared = 0;
  for (const char* name : {"notepad.exe", "winemine.exe", "cmd.exe", "winecfg.exe", "taskmgr.exe",
                           "winefile.exe", "winhlp32.exe", "iexplore.exe", "msiexec.exe"}) {
    const std::string path = kSystem + name;
    test::SystemIcons system(path);
    ASSERT_GT(system.groupCount(), 0u) << name;
    IconImage icon = resolve(path);
    Bytes expected = system.image48x32(1);
    if (expected.empty()) continue;
    EXPECT_EQ(imageOf(icon), expected) << name;
    EXPECT_EQ(bytesOf(icon)[6], 48) << name;
    EXPECT_EQ(ByteReader(bytesOf(icon)).u16(12), 32) << name;
    EXPECT_EQ(test::systemIconSize(imageOf(icon)), 48) << name;
    ++compared;
  }
  EXPECT_GE(compared, 5);
}

TEST_F(WinResolver, TheExeFileClassOfThePrefixLeadsToTheFileItself) {
  // An extension of our own is given the class "exefile" ("%1"), as ".exe" has it. The path
  // holds characters beyond GBK.
  const std::string extension = "t" + kId + "exe";
  ASSERT_TRUE(classes.set("." + extension, "exefile"));
  const std::string copy = folder / ("记事本 𠀀." + extension);
  ASSERT_TRUE(CopyFileW(toWide(kSystem + "notepad.exe").c_str(), toWide(copy).c_str(), FALSE));
  EXPECT_EQ(imageOf(resolve(copy)), test::SystemIcons(kSystem + "notepad.exe").image48x32(1));
  // Padded with ASCII and full-width spaces, it is the same path.
  EXPECT_EQ(imageOf(resolve(" \xA1\xA1 " + copy + " \xA1\xA1")),
            test::SystemIcons(kSystem + "notepad.exe").image48x32(1));
}

TEST_F(WinResolver, AFileNamedPercentOneInTheCurrentFolderIsNobodysIcon) {
  // "%1" in the class's value is the path itself. Looked for as a file, a program called "%1"
  // in the current folder was loaded in place of every icon file, found nothing to extract
  // under its name, and left each of them the blank document icon.
  Bytes marked = test::bitmapImage(48, 32, 0x29);
  test::writeFileBytes(folder / "mine.ico", test::iconFile({TestIcon{48, 48, 1, 32, marked}}));
  wchar_t before[MAX_PATH];
  GetCurrentDirectoryW(MAX_PATH, before);
  ASSERT_TRUE(SetCurrentDirectoryW(toWide(folder.path()).c_str()));
  const bool copied = CopyFileW(toWide(kSystem + "winemine.exe").c_str(),
                                toWide(folder / "%1").c_str(), FALSE);
  IconImage icon = resolve(folder / "mine.ico");
  IconImage program = resolve(kSystem + "notepad.exe");
  SetCurrentDirectoryW(before);
  ASSERT_TRUE(copied);
  EXPECT_EQ(imageOf(icon), marked);
  EXPECT_EQ(imageOf(program), test::SystemIcons(kSystem + "notepad.exe").image48x32(1));
}

TEST_F(WinResolver, FoldersAndDrivesShowShell32Icons) {
  test::SystemIcons shell32(kShell32);
  ASSERT_GE(shell32.groupCount(), 127u);
  EXPECT_EQ(imageOf(resolve("C:\\")), shell32.image48x32(80));
  EXPECT_EQ(imageOf(resolve(folder.path())), shell32.image48x32(127));
  EXPECT_EQ(imageOf(resolve(folder.path() + "\\")), shell32.image48x32(127));
}

TEST_F(WinResolver, DesktopIniNamesAFolderIcon) {
  Bytes marked = test::bitmapImage(48, 32, 0x42);
  Bytes icoFile = test::iconFile({icon(16, 32), TestIcon{48, 48, 1, 32, marked}});
  test::SystemIcons shell32(kShell32);
  struct Case {
    const char* folder;
    std::u16string ini;  // written as UTF-16, as the shell writes it
    Bytes shown;
  };
  for (const Case& c : {
           Case{"relative", u"IconResource=.\\图标.ico,0", marked},
           Case{"bare", u"IconFile=图标.ico\r\nIconIndex=0", marked},
           Case{"system", u"IconResource=%SystemRoot%\\system32\\shell32.dll,3",
                shell32.image48x32(4)},
           Case{"gone", u"IconResource=C:\\gone\\gone.dll,4", shell32.image48x32(5)},
       }) {
    folder.makeFolder(c.folder);
    const std::string place = folder / c.folder;
    test::writeFileBytes(place + "\\图标.ico", icoFile);
    std::u16string ini = u"\xFEFF[.ShellClassInfo]\r\n" + c.ini + u"\r\n";
    test::writeFileText(
        place + "\\desktop.ini",
        std::string_view(reinterpret_cast<const char*>(ini.data()), 2 * ini.size()));
    EXPECT_EQ(imageOf(resolve(place)), c.shown) << c.folder;
  }
}

TEST_F(WinResolver, AssociationsWithIndexesReachGroupsBeyondTheHead) {
  // A class registered here: its icon is named by resource number in shell32.dll, whose groups
  // lie beyond the first 5 MiB, with the expandable string the registry keeps.
  test::SystemIcons shell32(kShell32);
  std::size_t position = 0;
  for (std::size_t p = shell32.groupCount(); p >= 1 && position == 0; --p) {
    if (shell32.groupNumber(p) != 0 && !shell32.image48x32(p).empty()) position = p;
  }
  ASSERT_NE(position, 0u);
  const std::string name = "Tavo.Test" + kId;
  ASSERT_TRUE(classes.set(".t" + kId + "doc", name));
  ASSERT_TRUE(classes.set(
      name + "\\DefaultIcon",
      "%SystemRoot%\\system32\\shell32.dll,-" + std::to_string(shell32.groupNumber(position)),
      REG_EXPAND_SZ));
  const std::string document = folder / ("a.t" + kId + "doc");
  test::writeFileText(document, "text");
  EXPECT_EQ(imageOf(resolve(document)), shell32.image48x32(position));

}

TEST_F(WinResolver, ADocumentWithoutDefaultIconShowsTheProgramItsCommandQuotes) {
  // The prefix's text class has no "DefaultIcon"; its open command quotes notepad.exe.
  const Bytes notepad = test::SystemIcons(kSystem + "notepad.exe").image48x32(1);
  ASSERT_FALSE(notepad.empty());
  test::writeFileText(folder / "notes.txt", "text");
  EXPECT_EQ(imageOf(resolve(folder / "notes.txt")), notepad);
  // A program under a folder with a space in its name, as installers put them.
  folder.makeFolder("Program Files");
  const std::string program = folder / "Program Files\\app.exe";
  ASSERT_TRUE(CopyFileW(toWide(kSystem + "notepad.exe").c_str(), toWide(program).c_str(), FALSE));
  const std::string name = "Tavo.Test" + kId + ".doc";
  ASSERT_TRUE(classes.set(".t" + kId + "doc", name));
  ASSERT_TRUE(classes.set(name + "\\shell\\open\\command", "\"" + program + "\" \"%1\""));
  test::writeFileText(folder / ("a.t" + kId + "doc"), "text");
  EXPECT_EQ(imageOf(resolve(folder / ("a.t" + kId + "doc"))), notepad);
}

// Files placed in %SystemRoot%\SystemResources for one test, removed afterwards with the folder
// when the test made it.
class SystemResources {
 public:
  SystemResources() : made_(CreateDirectoryW(toWide(kFolder).c_str(), nullptr)) {}
  ~SystemResources() {
    for (const std::string& name : placed_) DeleteFileW(toWide(kFolder + name).c_str());
    if (made_) RemoveDirectoryW(toWide(kFolder).c_str());
  }
  SystemResources(const SystemResources&) = delete;
  SystemResources& operator=(const SystemResources&) = delete;

  bool place(const std::string& name, const std::string& copyOf) {
    placed_.push_back(name);
    return CopyFileW(toWide(copyOf).c_str(), toWide(kFolder + name).c_str(), FALSE);
  }

 private:
  inline static const std::string kFolder = "C:\\windows\\SystemResources\\";
  bool made_;
  std::vector<std::string> placed_;
};

// Windows 10 1903 and later keep the icons of many system files, shell32.dll's among them, in
// %SystemRoot%\SystemResources\<name>.mun; the file itself carries no icon group.
TEST_F(WinResolver, AFileWithoutIconGroupsTakesThemFromItsMunFile) {
  SystemResources resources;
  const std::string program = folder / ("tavo" + kId + ".exe");
  const std::string library = folder / ("tavo" + kId + ".dll");
  for (const std::string& copy : {program, library}) {
    ASSERT_TRUE(
        CopyFileW(toWide(kSystem + "hostname.exe").c_str(), toWide(copy).c_str(), FALSE));
  }
  ASSERT_EQ(test::SystemIcons(program).groupCount(), 0u);
  EXPECT_EQ(resolve(program), builtIn(DefaultProgramIcon));

  ASSERT_TRUE(resources.place("tavo" + kId + ".exe.mun", kSystem + "notepad.exe"));
  ASSERT_TRUE(resources.place("tavo" + kId + ".dll.mun", kShell32));
  EXPECT_EQ(imageOf(resolve(program)), test::SystemIcons(kSystem + "notepad.exe").image48x32(1));
  // Named from a folder's desktop.ini by position and by resource number, as shell32.dll's
  // icons are.
  test::SystemIcons shell32(kShell32);
  std::size_t numbered = 0;
  for (std::size_t p = shell32.groupCount(); p >= 1 && numbered == 0; --p) {
    if (shell32.groupNumber(p) != 0 && !shell32.image48x32(p).empty()) numbered = p;
  }
  ASSERT_NE(numbered, 0u);
  struct Case {
    const char* folder;
    std::string index;
    std::size_t position;
  };
  for (const Case& c : {Case{"position", "3", 4u},
                        Case{"number", "-" + std::to_string(shell32.groupNumber(numbered)),
                             numbered}}) {
    folder.makeFolder(c.folder);
    test::writeFileText(folder / c.folder + "\\desktop.ini",
                        "[.ShellClassInfo]\r\nIconResource=" + library + "," + c.index + "\r\n");
    EXPECT_EQ(imageOf(resolve(folder / c.folder)), shell32.image48x32(c.position)) << c.folder;
  }
}

TEST_F(WinResolver, IconAndCursorFilesAreSplitAndChosenFrom) {
  // The prefix associates them as Windows does: the file itself is its icon.
  Bytes marked = test::bitmapImage(48, 32, 0x37);
  test::writeFileBytes(folder / "many.ico",
                       test::iconFile({icon(16, 32), icon(32, 32), icon(48, 8),
                                       TestIcon{48, 48, 1, 32, marked}}));
  EXPECT_EQ(imageOf(resolve(folder / "many.ico")), marked);
  Bytes arrow = test::bitmapImage(32, 1, 0x11);
  test::writeFileBytes(folder / "arrow.cur",
                       test::iconFile({TestIcon{32, 32, 4, 9, arrow},
                                       TestIcon{48, 48, 24, 7, test::bitmapImage(48, 1, 2)}},
                                      2));
  IconImage cursor = resolve(folder / "arrow.cur");
  EXPECT_EQ(imageOf(cursor), arrow);
  EXPECT_EQ(ByteReader(bytesOf(cursor)).u16(2), 1);
  EXPECT_EQ(ByteReader(bytesOf(cursor)).u16(10), 4);  // the hot spot, kept
}

TEST_F(WinResolver, TheBuiltInIconsStandInWhenNothingIsFound) {
  test::writeFileText(folder / "three.ico", "abc");
  test::writeFileText(folder / ("notes.t" + kId), "no association in the prefix");
  Bytes noGroups{'M', 'Z'};
  noGroups.resize(4096);
  test::writeFileBytes(folder / "tool.exe", noGroups);
  CopyFileW(toWide(kSystem + "notepad.exe").c_str(), toWide(folder / "tool.bin").c_str(), FALSE);
  EXPECT_EQ(resolve(folder / "three.ico"), builtIn(DefaultDocumentIcon));
  EXPECT_EQ(resolve(folder / ("notes.t" + kId)), builtIn(DefaultDocumentIcon));
  EXPECT_EQ(resolve(""), builtIn(DefaultDocumentIcon));
  EXPECT_EQ(resolve(folder / "missing.exe"), builtIn(DefaultDocumentIcon));
  EXPECT_EQ(resolve(folder / "tool.exe"), builtIn(DefaultProgramIcon));
  EXPECT_EQ(resolve(folder / "tool.bin"), builtIn(DefaultProgramIcon));
}

}  // namespace
}  // namespace tavo
