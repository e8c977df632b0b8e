#include "catalogue/entry_match.h"

#include <gtest/gtest.h>

#include <string>

#include "catalogue/live_filter.h"

namespace tavo {
namespace {

MatchRank rankOf(std::string_view caption, std::string_view target, std::string_view typed) {
  MatchScratch scratch;
  return matchRank(makeSearchKey(caption, target), makeSearchQuery(typed), scratch);
}

std::string repeated(std::string_view text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

using R = MatchRank;

TEST(EntryMatch, RanksOfKnownNames) {
  struct Case {
    const char* caption;
    const char* target;
    std::string typed;
    MatchRank rank;
  };
  const Case cases[] = {
      {"微信", R"(C:\WeChat\WeChat.exe)", "wx", R::InitialsPrefix},
      {"微信", "", "weixin", R::PinyinPrefix},
      {"微信", "", "WeiXin", R::PinyinPrefix},
      {"微信", "", "weix", R::PinyinPrefix},         // the last syllable still being typed
      {"微信", "", "wei'xin", R::PinyinPrefix},      // an input method's syllable mark
      {"微信", "", "微", R::CaptionPrefix},
      {"微信", "", "微x", R::InitialsPrefix},        // characters and initials mixed
      {"微信", "", "信", R::Substring},
      {"微信", "", "xin", R::Substring},
      {"微信", "", "wexin", R::None},                // only the last syllable may be partial
      {"微信", "", "wxn", R::None},
      {"微信", R"(C:\WeChat\WeChat.exe)", "wechat", R::Target},
      // Polyphones match on the reading their name needs, and on the others.
      {"音乐", "", "yinyue", R::PinyinPrefix},
      {"音乐", "", "yinle", R::PinyinPrefix},
      {"音乐", "", "yy", R::InitialsPrefix},
      {"银行", "", "yinhang", R::PinyinPrefix},
      {"银行", "", "yh", R::InitialsPrefix},
      {"重庆", "", "chongqing", R::PinyinPrefix},
      {"重庆", "", "cq", R::InitialsPrefix},
      {"长沙", "", "changsha", R::PinyinPrefix},
      {"长沙", "", "cs", R::InitialsPrefix},
      {"行", "", "xing", R::PinyinPrefix},
      {"行", "", "hang", R::PinyinPrefix},
      {"行", "", "h", R::InitialsPrefix},
      {"绿色浏览器", "", "lvse", R::PinyinPrefix},
      {"QQ音乐", "", "qq", R::CaptionPrefix},
      {"QQ音乐", "", "qqyy", R::InitialsPrefix},
      {"QQ音乐", "", "qqyinyue", R::PinyinPrefix},
      {"QQ音乐", "", "yinyue", R::Substring},
      {"QQ音乐", "", "音乐", R::Substring},
      {"你好", "", "ni'hao", R::PinyinPrefix},
      // Captions and targets in ASCII, without regard to case.
      {"Notepad++", R"(C:\Program Files\Notepad++\notepad++.exe)", "NOTE", R::CaptionPrefix},
      {"Notepad++", R"(C:\Program Files\Notepad++\notepad++.exe)", "program", R::Target},
      {"Visual Studio", "", "studio", R::Substring},
      {"Assassin's Creed", "", "assassin's", R::CaptionPrefix},
      {"记事本", R"(C:\Windows\notepad.exe)", "notepad", R::Target},
      {"记事本", R"(C:\Windows\notepad.exe)", "jsb", R::InitialsPrefix},
      {"记事本", R"(C:\Windows\notepad.exe)", "记事", R::CaptionPrefix},
      {"记事本", R"(C:\Windows\notepad.exe)", "zz", R::None},
      {"记事本", "", "", R::CaptionPrefix},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(rankOf(c.caption, c.target, c.typed), c.rank)
        << c.caption << " / " << c.target << " / " << c.typed;
  }
}

// A name of 300 polyphones has 3^300 spellings; matching must not try them one by one.
TEST(EntryMatch, LongNamesOfPolyphonesAreMatchedWithoutEnumeratingSpellings) {
  const std::string name = repeated("行", 300);
  EXPECT_EQ(rankOf(name, "", repeated("hang", 150) + repeated("xing", 149) + "he"),
            R::PinyinPrefix);
  EXPECT_EQ(rankOf("应用" + name, "", repeated("xing", 300)), R::Substring);
  EXPECT_EQ(rankOf(name, "", repeated("xing", 301)), R::None);
}

// A text longer than the caption could be spelled, and than the target, matches nothing and
// costs no work that grows with it: a 100,000-letter paste once took seconds a keystroke.
TEST(EntryMatch, TextsLongerThanAnyWayOfMatchingAreRefusedWithoutWork) {
  // Spelled at most by 6 + 6 + 1 + 6 letters: each character by its longest reading or itself.
  const SearchKey key = makeSearchKey("壮壮 Zhuang", R"(C:\z\zhuang.exe)");
  MatchScratch scratch;
  EXPECT_EQ(matchRank(key, makeSearchQuery("zhuangzhuang zhuang"), scratch), R::PinyinPrefix);
  EXPECT_EQ(matchRank(key, makeSearchQuery("zhuangzhuang zhuangz"), scratch), R::None);
  MatchScratch unused;
  EXPECT_EQ(matchRank(key, makeSearchQuery(repeated("zhuang", 20000)), unused), R::None);
  EXPECT_EQ(unused.reached.capacity(), 0u);
  EXPECT_EQ(rankOf("a", R"(C:\zhuang\zhuang.exe)", "zhuang\\zhuang.exe"), R::Target);
}

TEST(EntryMatch, BytesThatFormNoCharacterMatchNothingButThemselves) {
  EXPECT_EQ(rankOf("\x81\xff\x80", "\xfe", "wx"), R::None);
  EXPECT_EQ(rankOf("a\x81", "", "a"), R::CaptionPrefix);
}

// Order: caption prefix, initials prefix, pinyin prefix, any substring, target; ties keep the
// category's order; entries that do not match are left out.
TEST(LiveFilter, OrdersByRankThenCategoryOrder) {
  const std::vector<std::string> shortcuts = {
      R"(C:\t\常用\音乐播放器.lnk)", R"(C:\t\常用\Yinxiang笔记.lnk)", R"(C:\t\常用\银行助手.lnk)",
      R"(C:\t\常用\QQ音乐.lnk)",     R"(C:\t\常用\工具.lnk)",         R"(C:\t\常用\记事本.lnk)",
      R"(C:\t\常用\一i你.lnk)",
  };
  const std::vector<std::string> targets = {"", "", "", "", R"(C:\Yinyue\x.exe)", "", ""};
  LiveFilter filter;
  EXPECT_EQ(filter.order(shortcuts, targets, "yin"), (std::vector<int>{2, 7, 1, 3, 4, 5}));
  EXPECT_EQ(filter.order(shortcuts, targets, ""), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(filter.order(shortcuts, targets, "nothing like it"), (std::vector<int>{}));
}

// The prepared keys follow the entries: a renamed or removed entry is matched as it is now.
TEST(LiveFilter, FollowsChangedEntries) {
  std::vector<std::string> shortcuts = {R"(C:\t\游戏\记事本.lnk)", R"(C:\t\游戏\微信.lnk)"};
  std::vector<std::string> targets = {"", ""};
  LiveFilter filter;
  EXPECT_EQ(filter.order(shortcuts, targets, "yx"), (std::vector<int>{}));
  shortcuts[0] = R"(C:\t\游戏\游戏.lnk)";
  EXPECT_EQ(filter.order(shortcuts, targets, "yx"), (std::vector<int>{1}));
  targets[1] = R"(D:\yx\a.exe)";
  EXPECT_EQ(filter.order(shortcuts, targets, "yx"), (std::vector<int>{1, 2}));
}

}  // namespace
}  // namespace tavo
