// Scans that step over double-byte characters. The characters used carry ASCII second bytes:
// 圽 88 5C and 乗 81 5C end in "\", 丄 81 41 in "A", 乤 81 61 in "a".
#include "text/gbk_scan.h"

#include <gtest/gtest.h>

#include <string>

namespace tavo {
namespace {

TEST(GbkScan, TestCharactersHaveAsciiSecondBytes) {
  EXPECT_EQ(std::string("圽"), "\x88\x5C");
  EXPECT_EQ(std::string("乗"), "\x81\x5C");
  EXPECT_EQ(std::string("丄"), "\x81\x41");
  EXPECT_EQ(std::string("乤"), "\x81\x61");
}

TEST(GbkScan, UnitLength) {
  EXPECT_EQ(unitLength("a圽", 0), 1u);
  EXPECT_EQ(unitLength("a圽", 1), 2u);
  EXPECT_EQ(unitLength("a圽", 2), 1u);  // asked inside a unit, the byte stands alone
  EXPECT_EQ(unitLength("a\x81", 1), 1u);  // a lead byte at the end
  EXPECT_EQ(unitLength("a", 1), 0u);
}

TEST(GbkScan, FindText) {
  struct Row {
    const char* text;
    const char* needle;
    std::size_t from;
    Case letterCase;
    std::size_t found;
  };
  const auto S = Case::Sensitive;
  const auto I = Case::Ignore;
  const Row rows[] = {
      {"圽\\x", "\\", 0, S, 2},           // the "\" inside 圽 is passed over
      {"圽乗", "\\", 0, S, npos},
      {"圽乗", "\\乗", 0, S, npos},        // nor can a match start on a second byte
      {"圽\\圽", "\\", 1, S, 2},          // from inside a unit: moved to the next boundary
      {"圽\\圽", "\\", 3, S, npos},
      {"a圽", "a\x88", 0, S, npos},       // a match may not end inside a character either
      {"丄", "A", 0, I, npos},
      {"丄", "乤", 0, I, npos},            // case folding leaves second bytes alone
      {"ABC丄", "abc丄", 0, I, 0},
      {"ABC丄", "abc丄", 0, S, npos},
      {"x乤y", "乤Y", 0, I, 1},
      {"\x81\x30\x81\x30", "0", 0, S, npos},  // a four-byte form holds digits
      {"\x81\x30\x81\x30" "0", "0", 0, S, 4},
      {"abc", "", 1, S, 1},
      {"abc", "", 3, S, 3},
      {"abc", "", 4, S, npos},
      {"abc", "c", 9, S, npos},
      {"ab", "abc", 0, S, npos},
  };
  for (const Row& c : rows) {
    EXPECT_EQ(findText(c.text, c.needle, c.from, c.letterCase), c.found)
        << c.text << " / " << c.needle << " from " << c.from;
  }
}

TEST(GbkScan, FindLastText) {
  EXPECT_EQ(findLastText("a\\圽\\b", "\\"), 4u);
  EXPECT_EQ(findLastText("C:\\圽", "\\"), 2u);
  EXPECT_EQ(findLastText("圽乗", "\\"), npos);
  EXPECT_EQ(findLastText("ab ab", "ab"), 3u);
  EXPECT_EQ(findLastText("AB", "ab"), npos);
  EXPECT_EQ(findLastText("ab", ""), 2u);
}

TEST(GbkScan, ReplaceText) {
  EXPECT_EQ(replaceText("圽\\乗\\", "\\", "/"), "圽/乗/");
  EXPECT_EQ(replaceText("aaa", "aa", "b"), "ba");
  EXPECT_EQ(replaceText("C:\\\\x\\\\\\y", "\\\\", "\\"), "C:\\x\\\\y");
  EXPECT_EQ(replaceText("abc", "", "x"), "abc");
  EXPECT_EQ(replaceText("", "a", "x"), "");
}

TEST(GbkScan, LowerLettersLeavesSecondBytesAlone) {
  EXPECT_EQ(lowerLetters("ABC丄乤Z.EXE"), "abc丄乤z.exe");
  EXPECT_EQ(lowerLetters("X\x81"), "x\x81");
}

}  // namespace
}  // namespace tavo
