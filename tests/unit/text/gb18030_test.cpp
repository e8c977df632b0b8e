// The codec's handling of broken input, surrogates and UTF-8.
#include "text/gb18030.h"

#include <gtest/gtest.h>

#include <string>

namespace tavo {
namespace {

std::string bytesOf(std::u8string_view utf8) { return std::string(utf8.begin(), utf8.end()); }

TEST(Gb18030, SourceLiteralsAreGbk) {
  EXPECT_EQ(std::string("常用"), "\xB3\xA3\xD3\xC3");
  EXPECT_EQ(gbToUtf16("常用"), u"常用");
  EXPECT_EQ(utf16ToGb(u"常用软件"), "常用软件");
}

TEST(Gb18030, BrokenBytesBecomeOneReplacementEach) {
  struct Case {
    const char* gb;
    std::u16string utf16;
  };
  const Case cases[] = {
      {"\x80", u"\xFFFD"},
      {"a\xFF" "b", u"a\xFFFD" u"b"},
      {"a\x81", u"a\xFFFD"},                             // lead byte at the end
      {"\x81\x30", u"\xFFFD\xFFFD"},                     // four-byte form cut off
      {"\x81\x30\x81", u"\xFFFD\xFFFD\xFFFD"},
      {"\x81 x", u"\xFFFD x"},                           // the blank after a lead byte is kept
      {"\x81\x7F", u"\xFFFD\x7F"},
      {"\x81\xFF", u"\xFFFD\xFFFD"},
      {"\x81\x30\x20", u"\xFFFD" u"0 "},                  // broken four-byte form: lead alone
      {"\x81\x30\x81\x20", u"\xFFFD" u"0\xFFFD "},
      {"\x84\x31\xA5\x30", u"\xFFFD\xFFFD\xFFFD\xFFFD"},  // just past the BMP forms
      {"\xE3\x32\x9A\x36", u"\xFFFD\xFFFD\xFFFD\xFFFD"},  // just past U+10FFFF
      {"\xFE\x39\xFE\x39" "a", u"\xFFFD\xFFFD\xFFFD\xFFFD" u"a"},
  };
  for (const Case& c : cases) EXPECT_EQ(gbToUtf16(c.gb), c.utf16) << c.gb;
}

TEST(Gb18030, SurrogatePairsAndUnpairedSurrogates) {
  EXPECT_EQ(utf16ToGb(u"\U0001F600"), "\x94\x39\xFC\x36");
  EXPECT_EQ(gbToUtf16("\x94\x39\xFC\x36"), u"\U0001F600");
  EXPECT_EQ(utf16ToGb(u"\xD83D"), "?");
  EXPECT_EQ(utf16ToGb(u"a\xD83D" u"b"), "a?b");
  EXPECT_EQ(utf16ToGb(u"\xDE00\xD83D"), "??");  // low before high is no pair
  EXPECT_EQ(utf16ToGb(u"\xE81E"), "?");         // a code point the mapping leaves out
}

TEST(Gb18030, Utf8BothWays) {
  EXPECT_EQ(gbToUtf8("晴转多云 A"), bytesOf(u8"晴转多云 A"));
  EXPECT_EQ(utf8ToGb(bytesOf(u8"小雨转晴\U0001F600")), "小雨转晴\x94\x39\xFC\x36");
  EXPECT_EQ(gbToUtf8("\x80" "a"), "\xEF\xBF\xBD" "a");
  EXPECT_EQ(gbToUtf8("\x95\x32\x90\x31"), bytesOf(u8"\U00020087"));
}

TEST(Gb18030, MalformedUtf8BecomesOneQuestionMarkPerBrokenSequence) {
  struct Case {
    const char* utf8;
    const char* gb;
  };
  const Case cases[] = {
      {"\x80", "?"},
      {"a\xFF" "b", "a?b"},
      {"\xC0\x80", "??"},                // overlong: C0 never starts a character
      {"\xE0\x80\x80", "???"},           // overlong three-byte form
      {"\xED\xA0\x80", "???"},           // an encoded surrogate
      {"\xF4\x90\x80\x80", "????"},      // beyond U+10FFFF
      {"\xE6\x99", "?"},                 // cut off at the end
      {"\xE6\x99" "a", "?a"},            // cut off before an ASCII letter, which is kept
      {"\xF0\x9F\x98" "\xE6\x99\xB4", "?晴"},
  };
  for (const Case& c : cases) EXPECT_EQ(utf8ToGb(c.utf8), c.gb) << c.utf8;
}

}  // namespace
}  // namespace tavo
