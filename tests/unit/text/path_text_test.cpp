// Names and extensions taken from paths; 圽 (88 5C) ends in the byte "\".
#include "text/path_text.h"

#include <gtest/gtest.h>

namespace tavo {
namespace {

struct Row {
  const char* path;
  const char* expected;
};

TEST(PathText, EntryName) {
  const Row rows[] = {
      {"C:\\a\\b.c.exe", "b.c"},
      {"C:\\a\\tool", "tool"},
      {"C:\\a\\.hidden", ""},
      {"D:\\Games\\Game.beta.exe", "Game.beta"},
      {"D:\\Tools\\launcher.beta\\常用\\记事本.lnk", "记事本"},
      {"C:\\a.b\\tool", "tool"},
      {"C:\\常用\\圽.exe", "圽"},
      {"C:\\圽", "圽"},
      {"记事本.lnk", "记事本"},
      {"C:\\a\\", ""},
      {"", ""},
  };
  for (const Row& r : rows) EXPECT_EQ(entryName(r.path), r.expected) << r.path;
}

TEST(PathText, PathExtension) {
  const Row rows[] = {
      {"Tool 2.5", ".5"},
      {"Office 2.0 Pro", ""},
      {"C:\\a\\b.lnk", ".lnk"},
      {"C:\\a\\b.LNK", ".LNK"},
      {"C:\\a\\b.tar.gz", ".gz"},
      {"C:\\a.b\\tool", ""},
      {"C:\\a\\b.圽", ".圽"},  // the "\" byte inside 圽 does not end the extension
      {"C:\\a\\b.", "."},
      {"C:\\a\\tool", ""},
      {"", ""},
  };
  for (const Row& r : rows) EXPECT_EQ(pathExtension(r.path), r.expected) << r.path;
}

TEST(PathText, Extension) {
  const Row rows[] = {
      {"C:\\Windows\\System32\\shell32.dll", "dll"},
      {"%SystemRoot%\\a.ICO", "ICO"},
      {"C:\\a.b\\tool", "b\\tool"},  // wherever the last dot stands
      {"C:\\a\\b.圽", "圽"},
      {"C:\\a\\b.", ""},
      {"C:\\a\\tool", ""},
  };
  for (const Row& r : rows) EXPECT_EQ(extension(r.path), r.expected) << r.path;
}

}  // namespace
}  // namespace tavo
