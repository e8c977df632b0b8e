#include "catalogue/catalogue_commands.h"

#include <gtest/gtest.h>

#include "fake_catalogue.h"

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
  void open(std::string_view path) override { opened.push_back("open " + std::string(path)); }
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
  CatalogueCommands commands{launcher, store, files, view, shell};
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
