// Cutting texts at markers: the drop handler's suggested name and the weather page's two cuts.
#include "text/markers.h"

#include <gtest/gtest.h>

#include <string>

namespace tavo {
namespace {

// What the drop handler suggests for a dropped path.
std::string suggestedName(const std::string& path) {
  return textAfterLast(textBetween(path, "\\", ".", 0, false), "\\");
}

TEST(Markers, SuggestedNameOfADroppedPath) {
  struct Row {
    const char* path;
    const char* between;
    const char* name;
  };
  const Row rows[] = {
      {"D:\\Tools\\App.beta\\run.exe", "Tools\\App", "App"},
      {"D:\\run.exe", "run", ""},
      {"D:\\Tools\\Folder", "", ""},              // no dot: nothing between
      {"D:\\常用\\圽\\乗.exe", "常用\\圽\\乗", "乗"},  // 圽 and 乗 end in the byte "\"
      {"D:\\Tools\\圽.exe", "Tools\\圽", "圽"},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(textBetween(r.path, "\\", ".", 0, false), r.between) << r.path;
    EXPECT_EQ(suggestedName(r.path), r.name) << r.path;
  }
}

TEST(Markers, WeatherPageCuts) {
  const std::string page =
      "<ul><li class='dn' data-dn='todayT'>old</li>"
      "<li class='dn on' data-dn='todayT'><h1>今天</h1>"
      "<p class=\"wea\" title=\"小雨转晴\">小雨转晴</p>"
      "<div class=\"slid\"></div></li>"
      "<div class=\"slid\"></div></ul>";
  const std::string block = textBetween(page, "<li class='dn on' data-dn='todayT'>",
                                        "<div class=#引号slid#引号></div>");
  EXPECT_EQ(block, "<h1>今天</h1><p class=\"wea\" title=\"小雨转晴\">小雨转晴</p>");
  EXPECT_EQ(textBetween(block, "title=#引号", "#引号>"), "小雨转晴");
  EXPECT_EQ(textBetween("<p>晴</p>", "title=#引号", "#引号>"), "");
  EXPECT_EQ(textBetween("", "<li class='dn on' data-dn='todayT'>", "</li>"), "");
}

TEST(Markers, TextBetween) {
  struct Row {
    const char* text;
    const char* start;
    const char* end;
    int startPosition;
    bool caseSensitive;
    const char* between;
  };
  const Row rows[] = {
      {"[a][b]", "[", "]", 0, false, "a"},
      {"[a][b]", "[", "]", -5, false, "a"},
      {"[a][b]", "[", "]", 1, false, "a"},
      {"[a][b]", "[", "]", 2, false, "b"},  // 1-based: from the "a" on
      {"[a][b]", "[", "]", 7, false, ""},
      {"圽[x]", "[", "]", 2, false, "x"},    // a position on a second byte moves on
      {"]x[", "[", "]", 0, false, ""},      // the end marker is looked for after the start
      {"[x", "[", "]", 0, false, ""},
      {"<TITLE>x</title>", "<title>", "</TITLE>", 0, false, "x"},
      {"<TITLE>x</title>", "<title>", "</TITLE>", 0, true, ""},
      {"丄1乤2.", "乤", ".", 0, false, "2"},  // folding never turns 丄 (81 41) into 乤 (81 61)
      {"a\"b\"c", "#引号", "#引号", 0, false, "b"},
      {"a#引号b", "#引号", "c", 0, false, ""},
      {"ab", "", "b", 0, false, "a"},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(textBetween(r.text, r.start, r.end, r.startPosition, r.caseSensitive), r.between)
        << r.text << " " << r.start << " " << r.end << " @" << r.startPosition;
  }
}

TEST(Markers, TextAfterLast) {
  EXPECT_EQ(textAfterLast("a.b.c", "."), "c");
  EXPECT_EQ(textAfterLast("abc", "."), "");
  EXPECT_EQ(textAfterLast("abc.", "."), "");
  EXPECT_EQ(textAfterLast("a\\b圽", "\\"), "b圽");
  EXPECT_EQ(textAfterLast("a--b--c", "--"), "c");
}

}  // namespace
}  // namespace tavo
