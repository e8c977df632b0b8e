#include "ui/text_wrap.h"

#include <gtest/gtest.h>

namespace tavo {
namespace {

// Ten pixels a UTF-16 unit.
int tenEach(std::u16string_view line) { return static_cast<int>(line.size()) * 10; }

TEST(TextWrap, LinesFitTheWidthAndBreakWhereAReaderExpects) {
  struct Case {
    std::u16string text;
    int width;
    std::u16string wrapped;
  };
  const Case cases[] = {
      {u"short", 100, u"short"},
      {u"aaaa bbbb cccc", 90, u"aaaa bbbb\ncccc"},  // at the blank; the blank goes
      {u"C:\\Tavo\\files\\name.lnk", 100, u"C:\\Tavo\\\nfiles\\\nname.lnk"},
      {u"abcdefghijkl", 50, u"abcde\nfghij\nkl"},  // nowhere to break: at the edge
      {u"abc", 5, u"a\nb\nc"},                     // a line keeps one character
      {u"路径不存在路径不存在", 50, u"路径不存在\n路径不存在"},
      {u"a\U0001F600b", 20, u"a\n\U0001F600\nb"},  // the pair stays whole
      {u"one\r\ntwo", 1000, u"one\ntwo"},
      {u"one\n\ntwo", 1000, u"one\n\ntwo"},
      {u"", 100, u""},
  };
  for (const Case& c : cases) {
    const std::u16string wrapped = wrapText(c.text, c.width, tenEach);
    EXPECT_EQ(wrapped, c.wrapped) << c.width;
    std::size_t start = 0;
    for (std::size_t feed; (feed = wrapped.find(u'\n', start)) != wrapped.npos; start = feed + 1) {
      const std::u16string_view line = std::u16string_view(wrapped).substr(start, feed - start);
      if (line.size() > 2) EXPECT_LE(tenEach(line), c.width);
    }
  }
}

}  // namespace
}  // namespace tavo
