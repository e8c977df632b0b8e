#include "catalogue/live_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "fake_catalogue.h"

namespace tavo {
namespace {

// The icon list's view as the live search drives it.
struct ShownGrid : SearchGrid {
  std::vector<int> shown;  // empty with filteredView false: every item
  bool filteredView = false;
  int selection = 0;

  void showOnly(const std::vector<int>& items) override {
    shown = items;
    filteredView = true;
    selection = 0;
  }
  // Over changed entries the selection stays while it is shown.
  void showAgain(const std::vector<int>& items) override {
    shown = items;
    filteredView = true;
    if (std::find(items.begin(), items.end(), selection) == items.end()) selection = 0;
  }
  void showAll() override {
    shown.clear();
    filteredView = false;
    selection = 0;
  }
  bool filtered() override { return filteredView; }
  int keyboardSelection() override { return selection; }
  int firstShown() override { return filteredView ? (shown.empty() ? 0 : shown[0]) : 1; }
};

// Category 1 loaded with four entries; their targets were read once, by the load.
struct LiveSearchTest : ::testing::Test {
  std::int32_t current = 1;
  testing::FakeShortcutFiles disk;
  RememberedTargets files{disk};
  testing::FakeGrid entries;
  CategoryStore store{"C:\\Tavo", current, files, entries,
                      [](std::string_view) { return IconImage("icon"); }};
  ShownGrid grid;
  RunHistory runs;
  LiveSearch search{current, store, files, runs, grid};

  LiveSearchTest() {
    const std::string folder = "C:\\Tavo\\常用\\";
    disk.add(folder, "Word.lnk", R"(C:\Office\winword.exe)");
    disk.add(folder, "微信.lnk", R"(C:\WeChat\WeChat.exe)");
    disk.add(folder, "网易云音乐.lnk", R"(C:\Music\cloudmusic.exe)");
    disk.add(folder, "记事本.lnk", R"(C:\Windows\notepad.exe)");
    store.loadCategory(1);
  }
};

TEST_F(LiveSearchTest, TypingShowsTheMatchesOfTheLoadedEntries) {
  disk.folders.clear();  // matching reads nothing from disk: the targets are remembered
  struct Case {
    const char* typed;
    std::vector<int> shown;
    bool filtered;
  };
  const Case cases[] = {
      {"w", {1, 2, 3, 4}, true},  // caption prefix, initials in the category's order, target
      {"wx", {2}, true},
      {"yinyue", {3}, true},
      {"notepad", {4}, true},
      {"", {}, false},
      {SearchPrompt, {}, false},  // the prompt the box starts with is no search
  };
  for (const Case& c : cases) {
    search.textChanged(c.typed);
    EXPECT_EQ(grid.shown, c.shown) << c.typed;
    EXPECT_EQ(grid.filteredView, c.filtered) << c.typed;
  }
}

// Enter acts on the text in the box when it is pressed, never on a view an earlier text made.
TEST_F(LiveSearchTest, EnterRunsTheSelectionOrTheFirstMatchOfTheCurrentText) {
  search.textChanged("w");
  grid.selection = 3;
  EXPECT_EQ(search.entryToRun("w"), 3);   // the selection of this view
  EXPECT_EQ(search.entryToRun("wx"), 2);  // typed on before the view caught up
  EXPECT_EQ(grid.shown, std::vector<int>{2});
  EXPECT_EQ(search.entryToRun("zzz"), 0);
  EXPECT_EQ(search.entryToRun(SearchPrompt), 0);
  store.loadCategory(1);  // a load shows the whole category again
  grid.showAll();
  EXPECT_EQ(search.entryToRun("wx"), 2);
}

TEST_F(LiveSearchTest, EscapeClearsTheFilterOnceThenHasNothingToClear) {
  search.textChanged("wx");
  EXPECT_TRUE(search.clear());
  EXPECT_FALSE(grid.filteredView);
  EXPECT_EQ(search.shownText(), "");
  EXPECT_FALSE(search.clear());
}

// Entries whose target is gone come after the others among the matches, each group in the order
// the filter ranked it; a folder reload under a filter keeps the text and the selection.
TEST_F(LiveSearchTest, MissingTargetsComeLastAndAReloadKeepsTheFilter) {
  std::set<std::string> gone{R"(C:\Office\winword.exe)"};
  store.followTargets({[&gone] {
                         return TargetCheck([&gone](std::string_view target) {
                           return gone.count(std::string(target)) ? TargetState::Missing
                                                                  : TargetState::Present;
                         });
                       },
                       {}});
  store.loadCategory(1);
  search.textChanged("w");
  EXPECT_EQ(grid.shown, (std::vector<int>{2, 3, 4, 1}));

  disk.add("C:\\Tavo\\常用\\", "Wps.lnk", R"(C:\Wps\wps.exe)");
  grid.selection = 3;
  store.reloadFromFolder(1);
  search.entriesChanged();
  EXPECT_EQ(grid.shown, (std::vector<int>{5, 2, 3, 4, 1}));
  EXPECT_EQ(grid.selection, 3);
  EXPECT_EQ(search.shownText(), "w");
}

}  // namespace
}  // namespace tavo
