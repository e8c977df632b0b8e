#include "catalogue/catalogue_commands.h"

#include <gtest/gtest.h>

#include <set>

#include "fake_catalogue.h"
#include "text/gb18030.h"

namespace tavo {
namespace {

using testing::FakeGrid;
using testing::FakeShortcutFiles;
using Strings = std::vector<std::string>;

constexpr char RunDir[] = "C:\\Tavo";
const std::string Common = "C:\\Tavo\\常用\\";
const std::string Games = "C:\\Tavo\\游戏\\";

struct RecordingView : CatalogueView {
  std::string search = "请输入要搜索的内容";
  FakeGrid* grid = nullptr;
  bool deleteCorner = false;
  std::string menuText = std::string(EditModeOnText);
  Strings popups, failures;

  std::string searchText() override { return search; }
  void setSearchText(std::string_view text) override { search = text; }
  int gridCount() override { return static_cast<int>(grid->items.size()); }
  void setDeleteCorner(bool on) override { deleteCorner = on; }
  void setEditModeMenuText(std::string_view text) override { menuText = text; }
  void popUpItemMenu() override { popups.push_back("item"); }
  void popUpBackgroundMenu() override { popups.push_back("background"); }
  void reportFailure(std::string_view text) override { failures.emplace_back(text); }
};

struct RecordingShell : Shell {
  Strings opened;
  bool refuses = false;  // the shell could not start anything
  bool open(std::string_view path) override {
    opened.push_back("open " + std::string(path));
    return !refuses;
  }
  bool openAsAdministrator(std::string_view path) override {
    opened.push_back("runas " + std::string(path));
    return !refuses;
  }
  void openFolder(std::string_view folder) override {
    opened.push_back("folder " + std::string(folder));
  }
};

class CommandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    view.grid = &grid;
    files.add(Common, "记事本.lnk", "C:\\Windows\\notepad.exe");
    files.add(Common, "app.lnk", "C:\\app.exe");
    files.add(Common, "broken.lnk", "<not a shortcut>");
    files.add(Games, "game.lnk", "D:\\Games\\game.exe");
    launcher.currentCategory = 1;
    store.loadCategory(1);
  }

  LauncherState launcher;
  FakeShortcutFiles files;
  FakeGrid grid;
  RecordingView view;
  RecordingShell shell;
  CategoryStore store{RunDir, launcher.currentCategory, files, grid,
                      [](std::string_view) { return IconImage("i"); }};
  std::int64_t now = 1'800'000'000;
  Strings saved;
  RunHistory runs = [this] {
    RunHistory history;
    history.open("", [this] { return now; },
                 [this](std::string_view bytes) {
                   saved.emplace_back(bytes);
                   return true;
                 },
                 {});
    return history;
  }();
  CatalogueCommands commands{launcher, store, files, view, shell, runs};
};

TEST_F(CommandsTest, SwitchingToTheShownCategoryKeepsASearchedView) {
  view.search = "notepad";
  commands.searchCategory();
  EXPECT_EQ(grid.captions(), (Strings{"记事本"}));
  EXPECT_EQ(view.search, "");
  commands.switchCategory(1);
  EXPECT_EQ(grid.captions(), (Strings{"记事本"}));
  commands.switchCategory(2);
  EXPECT_EQ(launcher.currentCategory, 2);
  EXPECT_EQ(grid.captions(), (Strings{"game"}));
  commands.switchCategory(1);
  EXPECT_EQ(grid.captions(), (Strings{"记事本", "app", "broken"}));
}

TEST_F(CommandsTest, SearchingTheUntouchedBoxEmptiesTheGridAndRefreshBringsAllBack) {
  commands.searchCategory();
  EXPECT_TRUE(grid.items.empty());
  EXPECT_EQ(view.search, "");
  commands.searchCategory();  // an empty box keeps entries with readable targets
  EXPECT_EQ(grid.captions(), (Strings{"记事本", "app"}));
  commands.refreshCategory();
  EXPECT_EQ(grid.captions(), (Strings{"记事本", "app", "broken"}));
}

TEST_F(CommandsTest, RunsTheSelectedEntrysShortcutWithinRangeOnly) {
  for (int index : {0, 4, 2}) {
    commands.onPointedItem(index);
    commands.runSelected();
  }
  EXPECT_EQ(shell.opened, (Strings{"open " + Common + "app.lnk"}));
}

// A click and "运行程序" (runSelected), Enter and Ctrl+Shift+Enter (runEntry) all count the
// entry they start; a run the shell could not start, or of no entry, counts nothing.
TEST_F(CommandsTest, EveryRunTheShellStartsIsCountedAndSaved) {
  commands.onPointedItem(2);
  commands.runSelected();
  now += RunHalfLife;
  commands.runEntry(2, RunAs::Administrator);
  commands.runEntry(1, RunAs::User);
  commands.runEntry(9, RunAs::User);
  shell.refuses = true;
  commands.runEntry(3, RunAs::User);
  EXPECT_EQ(shell.opened, (Strings{"open " + Common + "app.lnk", "runas " + Common + "app.lnk",
                                   "open " + Common + "记事本.lnk",
                                   "open " + Common + "broken.lnk"}));
  EXPECT_DOUBLE_EQ(runs.countOf(Common + "app.lnk", now), 1.5);  // 1 halved, then 1 more
  EXPECT_DOUBLE_EQ(runs.countOf(Common + "记事本.lnk", now), 1);
  EXPECT_EQ(runs.countOf(Common + "broken.lnk", now), 0);
  ASSERT_EQ(saved.size(), 3u);
  EXPECT_NE(saved.back().find(gbToUtf8("\t常用\\app.lnk\n")), std::string::npos);
}

// A target gone since the load (or found gone by it) is told, not run; one that came back runs.
TEST_F(CommandsTest, RunningAnEntryWhoseTargetIsGoneTellsSo) {
  std::set<std::string> gone{"C:\\app.exe"};
  store.followTargets({[&gone] {
                         return TargetCheck([&gone](std::string_view target) {
                           return gone.count(std::string(target)) ? TargetState::Missing
                                                                  : TargetState::Present;
                         });
                       },
                       {}});
  commands.onPointedItem(2);
  commands.runSelected();
  EXPECT_TRUE(shell.opened.empty());
  EXPECT_EQ(view.failures, (Strings{missingTargetText("app", "C:\\app.exe")}));
  EXPECT_TRUE(grid.items[1].missing);
  gone.clear();
  commands.runSelected();
  EXPECT_EQ(shell.opened, (Strings{"open " + Common + "app.lnk"}));
  EXPECT_FALSE(grid.items[1].missing);
  gone = {"C:\\Windows\\notepad.exe"};
  EXPECT_TRUE(commands.tellIfMissing(1));
  EXPECT_EQ(view.failures.size(), 2u);
}

// After the folder changed on disk, the pointer's entry and the right-clicked one are the same
// entries at their new places (or none when they went).
TEST_F(CommandsTest, AFolderChangeKeepsThePointedEntries) {
  commands.onPointedItem(2);
  commands.onItemRightClick(3);
  files.folders[Common].erase(files.folders[Common].begin());
  commands.folderChanged(2);  // not shown: nothing happens
  EXPECT_EQ(grid.captions(), (Strings{"记事本", "app", "broken"}));
  commands.folderChanged(1);
  EXPECT_EQ(grid.captions(), (Strings{"app", "broken"}));
  EXPECT_EQ(launcher.selectedIndex, 1);
  EXPECT_EQ(launcher.pointedIndex, 2);
  files.folders[Common].erase(files.folders[Common].begin());
  commands.folderChanged(1);
  EXPECT_EQ(launcher.selectedIndex, 0);
  EXPECT_EQ(launcher.pointedIndex, 1);
}

TEST_F(CommandsTest, AfterASearchRunningItemOneRunsTheMatch) {
  view.search = "app.exe";
  commands.searchCategory();
  commands.onPointedItem(1);
  commands.runSelected();
  EXPECT_EQ(shell.opened, (Strings{"open " + Common + "app.lnk"}));
}

TEST_F(CommandsTest, ProgramFolderOpensTheTargetsFolderAndNothingForAnUnreadableTarget) {
  for (int index : {1, 2, 3, 0, 9}) {
    launcher.pointedIndex = index;
    commands.openProgramFolder();
  }
  EXPECT_EQ(shell.opened, (Strings{"folder C:\\Windows\\", "folder C:\\"}));
  EXPECT_EQ(programFolderOf("C:\\Tools\\App\\app.exe"), "C:\\Tools\\App\\");
  EXPECT_EQ(programFolderOf("C:\\\x88\x5C.exe"), "C:\\");  // 圽 ends in a backslash byte
  EXPECT_EQ(programFolderOf("app.exe"), "");
}

TEST_F(CommandsTest, RightClicksSetThePointedItemAndPopUpTheirMenu) {
  commands.onItemRightClick(2);
  EXPECT_EQ(launcher.pointedIndex, 2);
  commands.onItemRightClick(4);  // past the grid: nothing
  EXPECT_EQ(launcher.pointedIndex, 2);
  commands.onBackgroundRightClick();
  EXPECT_EQ(launcher.pointedIndex, 0);
  EXPECT_EQ(view.popups, (Strings{"item", "background"}));
}

TEST_F(CommandsTest, EditModeTogglesMenuTextAndDeleteCorner) {
  commands.toggleEditMode();
  EXPECT_EQ(launcher.editMode, 1);
  EXPECT_EQ(view.menuText, EditModeOffText);
  EXPECT_TRUE(view.deleteCorner);
  commands.onPointedItem(1);
  EXPECT_TRUE(view.deleteCorner);
  commands.toggleEditMode();
  EXPECT_EQ(launcher.editMode, 0);
  EXPECT_EQ(view.menuText, EditModeOnText);
  EXPECT_FALSE(view.deleteCorner);
  commands.onPointedItem(2);
  EXPECT_FALSE(view.deleteCorner);
}

TEST_F(CommandsTest, DeleteRemovesTheEntryOrSaysWhyNot) {
  commands.deleteItem(1);
  EXPECT_EQ(grid.captions(), (Strings{"app", "broken"}));
  EXPECT_TRUE(view.failures.empty());

  files.failingPaths = {Common + "app.lnk"};
  commands.deleteItem(1);
  EXPECT_EQ(grid.captions(), (Strings{"app", "broken"}));
  EXPECT_EQ(view.failures, (Strings{std::string(DeleteFailedText) + Common + "app.lnk"}));
  commands.deleteItem(7);
  EXPECT_EQ(view.failures.size(), 1u);
}

}  // namespace
}  // namespace tavo
