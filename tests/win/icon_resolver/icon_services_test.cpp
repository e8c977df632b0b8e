// The Win32 services behind the icon resolver, against the Wine prefix's registry, files and
// environment.
#include <gtest/gtest.h>

#include "platform/win32/icon_platform.h"
#include "platform/win32/wide_text.h"
#include "test_places.h"

namespace tavo {
namespace {

using test::TestClasses;
using test::TestFolder;

const std::string kId = std::to_string(GetCurrentProcessId());

TEST(ClassesRegistry, ReadsDefaultValuesOfThePrefixAndOfClassesRegisteredHere) {
  Win32ClassesRegistry registry;
  EXPECT_EQ(registry.defaultValue("exefile\\DefaultIcon\\"), "%1");
  EXPECT_EQ(registry.defaultValue("txtfile\\shell\\open\\command\\"),
            "\"C:\\windows\\system32\\notepad.exe\" \"%1\"");
  EXPECT_EQ(registry.defaultValue("exefile\\NoSuchKey\\"), "");
  EXPECT_EQ(registry.defaultValue("\\DefaultIcon\\"), "");  // the class of an unknown extension

  TestClasses classes;
  const std::string name = "Tavo.Test" + kId;
  ASSERT_TRUE(classes.set(".t" + kId + "doc", name));
  ASSERT_TRUE(
      classes.set(name + "\\DefaultIcon", "%SystemRoot%\\system32\\shell32.dll,-4", REG_EXPAND_SZ));
  ASSERT_TRUE(classes.set(name + "\\图标", "图标 𠀀", REG_SZ));
  ASSERT_TRUE(classes.set(name + "\\Binary", "abc", REG_BINARY));
  EXPECT_EQ(registry.defaultValue(".t" + kId + "doc\\"), name);
  EXPECT_EQ(registry.defaultValue(name + "\\DefaultIcon\\"),
            "C:\\windows\\system32\\shell32.dll,-4");
  EXPECT_EQ(registry.defaultValue(name + "\\图标\\"), "图标 𠀀");
  EXPECT_EQ(registry.defaultValue(name + "\\Binary\\"), "");
  EXPECT_EQ(registry.defaultValue(name + "\\"), "");  // a key without a default value
}

// The prefix the project's scripts make associates the files a launcher meets as Windows does,
// so that the icon search takes the path it takes on a user's machine (an executable goes
// through its class's "%1", not straight to the last step).
TEST(ClassesRegistry, ThePrefixAssociatesTheFilesALauncherMeetsAsWindowsDoes) {
  Win32ClassesRegistry registry;
  struct Case {
    const char* key;
    const char* value;
  };
  for (const Case& c : {
           Case{".exe\\", "exefile"},
           Case{"exefile\\DefaultIcon\\", "%1"},
           Case{"exefile\\shell\\open\\command\\", "\"%1\" %*"},
           Case{".dll\\", "dllfile"},
           Case{"dllfile\\DefaultIcon\\", "C:\\windows\\System32\\imageres.dll,-67"},
           Case{".cpl\\", "cplfile"},
           Case{".ico\\", "icofile"},
           Case{"icofile\\DefaultIcon\\", "%1"},
           Case{".cur\\", "curfile"},
           Case{"curfile\\DefaultIcon\\", "%1"},
           Case{".lnk\\", "lnkfile"},
           Case{".url\\", "InternetShortcut"},
           Case{".txt\\", "txtfile"},
           Case{"txtfile\\shell\\open\\command\\", "\"C:\\windows\\system32\\notepad.exe\" \"%1\""},
           Case{".bat\\", "batfile"},
           Case{"batfile\\DefaultIcon\\", "C:\\windows\\System32\\imageres.dll,-68"},
           Case{"batfile\\shell\\open\\command\\", "\"%1\" %*"},
           Case{".cmd\\", "cmdfile"},
           Case{"cmdfile\\DefaultIcon\\", "C:\\windows\\System32\\imageres.dll,-68"},
           Case{"cmdfile\\shell\\open\\command\\", "\"%1\" %*"},
           Case{".msc\\", "MSCFile"},
           Case{"MSCFile\\DefaultIcon\\", "%1"},
           Case{"MSCFile\\shell\\open\\command\\", "C:\\windows\\system32\\mmc.exe \"%1\" %*"},
       }) {
    EXPECT_EQ(registry.defaultValue(c.key), c.value)
        << c.key << ": make the prefix again with scripts/wine-prefix.sh";
  }
}

TEST(ProfileFiles, ReadsAnsiAndUtf16DesktopIniFiles) {
  TestFolder folder("tavo-profiles");
  Win32ProfileFiles profiles;
  // The shell writes desktop.ini as UTF-16 with a byte-order mark.
  std::u16string wide = u"\xFEFF[.ShellClassInfo]\r\nIconResource=C:\\图标\\𠀀.ico,-3\r\n";
  test::writeFileText(
      folder / "wide.ini",
      std::string_view(reinterpret_cast<const char*>(wide.data()), 2 * wide.size()));
  test::writeFileText(folder / "gbk.ini",
                      "[.ShellClassInfo]\r\nIconFile=图标.ico\r\nIconIndex=2\r\n");
  EXPECT_EQ(profiles.value(folder / "wide.ini", ".ShellClassInfo", "IconResource"),
            "C:\\图标\\𠀀.ico,-3");
  EXPECT_EQ(profiles.value(folder / "gbk.ini", ".ShellClassInfo", "IconFile"), "图标.ico");
  EXPECT_EQ(profiles.value(folder / "gbk.ini", ".shellclassinfo", "iconindex"), "2");
  EXPECT_EQ(profiles.value(folder / "gbk.ini", ".ShellClassInfo", "IconResource"), "");
  EXPECT_EQ(profiles.value(folder / "missing.ini", ".ShellClassInfo", "IconFile"), "");

  std::string longValue(3000, 'x');
  test::writeFileText(folder / "long.ini", "[s]\r\nk=" + longValue + "\r\n");
  EXPECT_EQ(profiles.value(folder / "long.ini", "s", "k"), longValue);
}

TEST(ProcessEnvironment, ReadsVariablesOfAnyLength) {
  Win32ProcessEnvironment environment;
  EXPECT_EQ(environment.variable("SYSTEMROOT"), "C:\\windows");
  EXPECT_EQ(environment.variable("TAVO_NO_SUCH_VARIABLE"), "");
  std::string longValue(1000, 'v');
  SetEnvironmentVariableW(L"TAVO_TEST_LONG", toWide(longValue + "图标").c_str());
  EXPECT_EQ(environment.variable("TAVO_TEST_LONG"), longValue + "图标");
  SetEnvironmentVariableW(L"TAVO_TEST_LONG", nullptr);
}

TEST(FileAccess, AnswersAsTheSystemsFileSearchAndFolderTestDo) {
  TestFolder folder("tavo-files");
  Win32FileAccess files;
  const std::string file = folder / "图标 𠀀.bin";
  ASSERT_TRUE(files.writeFile(file, Bytes{'M', 'Z', 1, 2, 3, 4, 5}));
  EXPECT_TRUE(files.exists(file));
  EXPECT_TRUE(files.exists(folder.path()));
  EXPECT_FALSE(files.exists(folder.path() + "\\"));
  EXPECT_FALSE(files.exists(""));
  EXPECT_FALSE(files.exists(folder / "missing.bin"));
  EXPECT_TRUE(files.isDirectory(folder.path()));
  EXPECT_TRUE(files.isDirectory(folder.path() + "\\"));
  EXPECT_TRUE(files.isDirectory("C:\\"));
  EXPECT_FALSE(files.isDirectory(file));
  EXPECT_FALSE(files.isDirectory(""));

  SharedBytes head = files.readHead(file, 4);
  EXPECT_EQ(Bytes(head.bytes.begin(), head.bytes.end()), (Bytes{'M', 'Z', 1, 2}));
  EXPECT_EQ(files.readHead(file, 1 << 20).bytes.size(), 7u);
  EXPECT_TRUE(files.readHead(folder.path(), 1 << 20).bytes.empty());
  EXPECT_TRUE(files.readHead(folder / "missing.bin", 1 << 20).bytes.empty());
  head = {};

  ASSERT_TRUE(files.writeFile(folder / "empty.bin", {}));
  EXPECT_TRUE(files.readHead(folder / "empty.bin", 1 << 20).bytes.empty());
  EXPECT_FALSE(files.writeFile(folder / "no\\such\\folder.bin", Bytes{1}));

}

// exists answers what the system's file search answers, whichever way it asks.
TEST(FileAccess, ExistsAgreesWithTheFileSearch) {
  TestFolder folder("tavo-exists");
  Win32FileAccess files;
  ASSERT_TRUE(files.writeFile(folder / "图标 𠀀.bin", Bytes{1}));
  ASSERT_TRUE(files.writeFile(folder / "Mixed.Case", Bytes{1}));
  folder.makeFolder("sub");
  const std::string system = "C:\\windows\\system32\\";
  for (const std::string& path : {
           folder / "图标 𠀀.bin", folder / "mixed.case", folder / "MIXED.CASE.",
           folder / "missing", folder / "sub", folder / "sub\\", folder / "sub/", folder / "*.bin",
           folder / "Mixed.Cas?", folder / "<.bin", folder / "sub\\..", folder / "sub\\.",
           folder / "Mixed.Case:stream", folder / "missing\\deeper", system + "notepad.exe",
           system + "NOTEPAD.EXE", system + "%1", std::string("%1"), std::string("C:\\"),
           std::string("C:"), std::string("C:\\windows"), std::string("C:/windows/system32"),
       }) {
    WIN32_FIND_DATAW found{};
    HANDLE search = FindFirstFileW(toWide(path).c_str(), &found);
    const bool expected = search != INVALID_HANDLE_VALUE;
    if (expected) FindClose(search);
    EXPECT_EQ(files.exists(path), expected) << path;
  }
}

TEST(FileAccess, HeldHeadsKeepTheirBytesWhileMoreFilesAreRead) {
  // More heads held at once than there are reused buffers: every one keeps its own bytes.
  TestFolder folder("tavo-heads");
  Win32FileAccess files;
  std::vector<Bytes> contents;
  std::vector<SharedBytes> held;
  for (int i = 0; i < 6; ++i) {
    contents.emplace_back(1000 + 3000 * i, static_cast<std::uint8_t>('a' + i));
    ASSERT_TRUE(files.writeFile(folder / std::to_string(i), contents.back()));
    held.push_back(files.readHead(folder / std::to_string(i), 1 << 20));
  }
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(Bytes(held[i].bytes.begin(), held[i].bytes.end()), contents[i]) << i;
  }
  // Released, a buffer serves the next read; what is still held stays as it was.
  held[1] = {};
  SharedBytes again = files.readHead(folder / "5", 100);
  EXPECT_EQ(Bytes(again.bytes.begin(), again.bytes.end()), Bytes(100, 'f'));
  EXPECT_EQ(Bytes(held[0].bytes.begin(), held[0].bytes.end()), contents[0]);
  EXPECT_EQ(Bytes(held[2].bytes.begin(), held[2].bytes.end()), contents[2]);
}

}  // namespace
}  // namespace tavo
