#include "catalogue/entry_intake.h"

#include <gtest/gtest.h>

#include "catalogue/entry_file_name.h"
#include "catalogue/entry_messages.h"
#include "fake_catalogue.h"

namespace tavo {
namespace {

using testing::GridItem;
using Strings = std::vector<std::string>;

const std::string Common = "C:\\Tavo\\常用\\";
const std::string Games = "C:\\Tavo\\游戏\\";

class EntryIntakeTest : public ::testing::Test, protected testing::StoreFixture {
 protected:
  EntryIntake intake{launcher, store, files};
  std::vector<std::pair<std::string, std::string>> boxes;
  Strings told;

  void drop(const Strings& paths) {
    intake.filesDropped(
        paths, [this](std::string_view n, std::string_view p) { boxes.emplace_back(n, p); },
        [this](std::string_view text) { told.emplace_back(text); });
  }
};

TEST_F(EntryIntakeTest, ADropSuggestsTheEntryNameAndAddsThePath) {
  store.loadCategory(1);
  files.add("D:\\links\\", "Game.lnk", "E:\\games\\game.exe");
  struct Case {
    std::string path, name, icon;
  };
  const Case cases[] = {
      {"D:\\Tools\\App.beta\\run.exe", "run", "icon:D:\\Tools\\App.beta\\run.exe"},
      {"D:\\run2.exe", "run2", "icon:D:\\run2.exe"},
      {"D:\\Folder", "Folder", "icon:D:\\Folder"},
      // A shortcut shows its target's icon, and the new entry points at the shortcut itself.
      {"D:\\links\\Game.lnk", "Game", "icon:E:\\games\\game.exe"},
      // The extension test is a byte comparison.
      {"D:\\links\\Upper.LNK", "Upper", "icon:D:\\links\\Upper.LNK"},
      {"D:\\游戏\\中文.exe", "中文", "icon:D:\\游戏\\中文.exe"},
  };
  for (const Case& c : cases) {
    boxes.clear();
    drop({c.path});
    EXPECT_EQ(boxes, (std::vector<std::pair<std::string, std::string>>{{c.name, c.path}}));
    EXPECT_EQ(grid.items.back(), (GridItem{c.name, c.icon}));
    EXPECT_EQ(files.readTarget(Common + c.name + ".lnk"), c.path);
  }
  EXPECT_TRUE(told.empty());
  EXPECT_EQ(store.listOf(1).size(), std::size(cases));
}

// A suggested name is mended into a file name where it can be, refused where it cannot; the
// boxes get the suggestion either way, so the user can mend it in the dialog.
TEST_F(EntryIntakeTest, DroppedNamesAreMendedOrRefusedAndToldOnce) {
  store.loadCategory(1);
  const std::string tooLong = "D:\\" + std::string(250, 'x') + ".exe";
  drop({"D:\\dev\\con.exe", "D:\\conf\\.profile", "D:\\", tooLong, "D:\\dir\\name. .exe"});
  EXPECT_EQ(grid.captions(), (Strings{"con_", ".profile", "name"}));
  EXPECT_EQ(files.listShortcuts(Common), (Strings{"con_.lnk", ".profile.lnk", "name.lnk"}));
  EXPECT_EQ(boxes[2], (std::pair<std::string, std::string>{"", "D:\\"}));
  EXPECT_EQ(boxes[3].first, std::string(250, 'x'));
  EXPECT_EQ(told, (Strings{nameFaultText(NameFault::Empty, "", Common) + "\r\n" +
                           nameFaultText(NameFault::TooLong, std::string(250, 'x'), Common)}));
}

TEST_F(EntryIntakeTest, SeveralDroppedPathsAreEachAddedAndFailuresToldOnce) {
  store.loadCategory(1);
  files.failingPaths = {Common + "b.lnk", Common + "d.lnk"};
  drop({"C:\\a.exe", "C:\\b.exe", "C:\\c.exe", "C:\\d.exe"});
  EXPECT_EQ(grid.captions(), (Strings{"a", "c"}));
  EXPECT_EQ(boxes.back(), (std::pair<std::string, std::string>{"d", "C:\\d.exe"}));
  EXPECT_EQ(told, (Strings{std::string(AddFailedText) + Common + "b.lnk\r\n" + Common + "d.lnk"}));
}

TEST_F(EntryIntakeTest, EveryChosenFileIsAddedToTheCategoryCurrentWhenItsIconIsFound) {
  store.loadCategory(1);
  duringIconLookup = [this] {  // the user switches tabs while the first icon is looked up
    launcher.currentCategory = 2;
    store.loadCategory(2);
  };
  intake.filesChosen({"C:\\one.exe", "C:\\two.exe", "C:\\three.exe"},
                     [this](std::string_view text) { told.emplace_back(text); });
  EXPECT_EQ(grid.captions(), (Strings{"one", "two", "three"}));
  EXPECT_EQ(store.listOf(2).size(), 3u);
  EXPECT_EQ(files.listShortcuts(Games), (Strings{"one.lnk", "two.lnk", "three.lnk"}));
  EXPECT_TRUE(told.empty());
}

TEST_F(EntryIntakeTest, AProgramAddedUnderItsOwnName) {
  store.loadCategory(1);
  const auto report = [this](std::string_view text) { told.emplace_back(text); };
  EXPECT_TRUE(intake.addProgram("记事本", "C:\\Windows\\notepad.exe", report));
  EXPECT_EQ(grid.items, (std::vector<GridItem>{{"记事本", "icon:C:\\Windows\\notepad.exe"}}));
  EXPECT_TRUE(intake.addProgram("Tool v2.", "C:\\tool.exe", report));  // a shortcut "Tool v2..lnk"
  EXPECT_EQ(grid.captions(), (Strings{"记事本", "Tool v2"}));
  files.failingPaths = {Common + "x.lnk"};
  EXPECT_FALSE(intake.addProgram("x", "C:\\x.exe", report));
  EXPECT_EQ(told, (Strings{std::string(AddFailedText) + Common + "x.lnk"}));
  EXPECT_EQ(grid.items.size(), 2u);
}

}  // namespace
}  // namespace tavo
