#include <windows.h>

#include <gtest/gtest.h>

#include "../catalogue/temp_folder.h"
#include "platform/win32/file_swap.h"
#include "platform/win32/own_files_folder.h"
#include "platform/win32/wide_text.h"

namespace tavo {
namespace {

bool present(const std::string& path) {
  return GetFileAttributesW(toWide(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

TEST(FileSwap, WritesANewFileAndReplacesAnOldOneWhole) {
  test::TempFolder folder{"swap"};
  const std::string path = folder.path() + "计数.txt";
  ASSERT_TRUE(replaceWholeFile(path, "first"));
  EXPECT_EQ(test::fileBytes(path), "first");
  const std::string longer(100000, 'x');
  ASSERT_TRUE(replaceWholeFile(path, longer));
  EXPECT_EQ(test::fileBytes(path), longer);
  ASSERT_TRUE(replaceWholeFile(path, ""));
  EXPECT_TRUE(present(path));
  EXPECT_EQ(test::fileBytes(path), "");
  EXPECT_FALSE(present(path + ".new"));
}

// A folder in the file's place, a missing folder, an empty path: false, nothing left behind.
TEST(FileSwap, AFailedSwapLeavesWhatWasThere) {
  test::TempFolder folder{"swap-fails"};
  const std::string asFolder = folder.folder("taken");
  const std::string taken = asFolder.substr(0, asFolder.size() - 1);
  EXPECT_FALSE(replaceWholeFile(taken, "bytes"));
  EXPECT_EQ(GetFileAttributesW(toWide(taken).c_str()) & FILE_ATTRIBUTE_DIRECTORY,
            static_cast<DWORD>(FILE_ATTRIBUTE_DIRECTORY));
  EXPECT_FALSE(present(taken + ".new"));
  EXPECT_FALSE(replaceWholeFile(folder.path() + "missing\\file.txt", "bytes"));
  EXPECT_FALSE(replaceWholeFile("", "bytes"));
}

TEST(OwnFilesFolder, BesideTheProgramWhenWritableElseLocalApplicationData) {
  test::TempFolder folder{"own-files"};
  const std::string run = folder.path().substr(0, folder.path().size() - 1);
  EXPECT_EQ(ownFilesFolder(run), folder.path());
  WIN32_FIND_DATAW found{};
  HANDLE search = FindFirstFileW(toWide(folder.path() + "*.tmp").c_str(), &found);
  EXPECT_EQ(search, INVALID_HANDLE_VALUE) << "the probe file is left behind";
  if (search != INVALID_HANDLE_VALUE) FindClose(search);

  const std::string local = ownFilesFolder(folder.path() + "not made");
  ASSERT_GE(local.size(), 6u);
  EXPECT_EQ(local.substr(local.size() - 6), "\\Tavo\\");
  EXPECT_NE(local.find("AppData\\Local"), std::string::npos) << local;
  EXPECT_TRUE(present(local));
}

}  // namespace
}  // namespace tavo
