#include "catalogue/program_dialog_model.h"

#include <gtest/gtest.h>

#include <functional>

#include "catalogue/entry_file_name.h"
#include "catalogue/entry_messages.h"
#include "fake_catalogue.h"

namespace tavo {
namespace {

using testing::GridItem;
using Strings = std::vector<std::string>;

const std::string Common = "C:\\Tavo\\常用\\";
const std::string Games = "C:\\Tavo\\游戏\\";

class ProgramDialogModelTest : public ::testing::Test, protected testing::StoreFixture {
 protected:
  ProgramDialogModel model{launcher, store, files};
  Strings told;

  // Confirms a dialog opened just now.
  ConfirmResult confirm(std::string_view name, std::string_view path) {
    return confirm(model.open(), name, path);
  }
  ConfirmResult confirm(const DialogOpening& opening, std::string_view name,
                        std::string_view path) {
    return model.confirm(opening, name, path,
                         [this](std::string_view text) { told.emplace_back(text); });
  }

  void loadTwoEntries() {
    files.add(Common, "Tool 2.5.lnk", "C:\\tools\\tool.exe");
    files.add(Common, "Notepad.lnk", "C:\\Windows\\notepad.exe");
    files.add(Common, "broken.lnk", "<not a shortcut>");
    files.otherPaths = {"C:\\tools\\tool.exe", "C:\\Windows\\notepad.exe", "D:\\app.exe",
                        "D:\\Games"};
    store.loadCategory(1);
  }
};

TEST(DialogMode, RenameOnlyForAnIndexInsideTheList) {
  struct Case {
    int pointed;
    std::size_t size;
    DialogMode mode;
  };
  const Case cases[] = {{0, 3, DialogMode::Add},    {1, 3, DialogMode::Rename},
                        {3, 3, DialogMode::Rename}, {4, 3, DialogMode::Add},
                        {-1, 3, DialogMode::Add},   {1, 0, DialogMode::Add}};
  for (const Case& c : cases) EXPECT_EQ(dialogModeFor(c.pointed, c.size), c.mode) << c.pointed;
}

TEST(DialogInput, EmptyTextsThenTheNameThenAMissingPath) {
  auto exists = [](std::string_view path) { return path == "C:\\there" || path == "C:\\*.exe"; };
  const std::string badName = nameFaultText(NameFault::BadCharacter, "a:b", Common);
  struct Case {
    const char* name;
    const char* path;
    std::string problem;
  };
  const Case cases[] = {
      {"", "", std::string(NothingTypedText)},
      {"a", "", std::string(NothingTypedText)},
      {"", "C:\\missing", std::string(NothingTypedText)},
      {"a", "C:\\missing", std::string(NoSuchPathText)},
      {"a:b", "C:\\missing", badName},  // the name box is told first
      {"a:b", "C:\\there", badName},
      {"   ", "C:\\there", nameFaultText(NameFault::TrailingDotOrSpace, "   ", Common)},
      {"a", "C:\\there", ""},
      {"a", "C:\\*.exe", ""},  // a pattern that finds something exists
  };
  for (const Case& c : cases) {
    EXPECT_EQ(inputProblem(c.name, c.path, Common, exists), c.problem) << c.name << "|" << c.path;
  }
}

TEST_F(ProgramDialogModelTest, OpeningPrefillsRenameWithTheCaptionUnchangedAndTheTarget) {
  loadTwoEntries();
  struct Case {
    int pointed;
    DialogMode mode;
    std::string name, path;
  };
  const Case cases[] = {
      {1, DialogMode::Rename, "Tool 2.5", "C:\\tools\\tool.exe"},  // no extension cut off
      {2, DialogMode::Rename, "Notepad", "C:\\Windows\\notepad.exe"},
      {3, DialogMode::Rename, "broken", ""},
      {0, DialogMode::Add, "", ""},
      {4, DialogMode::Add, "", ""},
  };
  for (const Case& c : cases) {
    launcher.pointedIndex = c.pointed;
    const DialogOpening opening = model.open();
    EXPECT_EQ(opening.mode, c.mode) << c.pointed;
    EXPECT_EQ(opening.name, c.name);
    EXPECT_EQ(opening.path, c.path);
  }
}

TEST_F(ProgramDialogModelTest, ConfirmingAnUneditedRenameChangesNothingAndCloses) {
  loadTwoEntries();
  launcher.pointedIndex = 1;
  const DialogOpening opening = model.open();
  const int writes = files.writes;
  EXPECT_EQ(confirm(opening.name, opening.path), ConfirmResult::Close);
  EXPECT_EQ(files.listShortcuts(Common), (Strings{"Tool 2.5.lnk", "Notepad.lnk", "broken.lnk"}));
  EXPECT_EQ(files.writes, writes);  // the target is left alone
  EXPECT_TRUE(told.empty());
}

TEST_F(ProgramDialogModelTest, RenameMovesTheFileAndWritesOnlyAnEditedPath) {
  loadTwoEntries();
  launcher.pointedIndex = 2;
  EXPECT_EQ(confirm("Editor", "C:\\Windows\\notepad.exe"), ConfirmResult::Close);
  EXPECT_EQ(files.readTarget(Common + "Editor.lnk"), "C:\\Windows\\notepad.exe");
  EXPECT_EQ(grid.items[1], (GridItem{"Editor", "icon:C:\\Windows\\notepad.exe"}));
  EXPECT_EQ(store.listOf(1)[1], Common + "Editor.lnk");

  EXPECT_EQ(confirm("Editor", "D:\\app.exe"), ConfirmResult::Close);
  EXPECT_EQ(files.readTarget(Common + "Editor.lnk"), "D:\\app.exe");
  EXPECT_EQ(grid.items[1], (GridItem{"Editor", "icon:D:\\app.exe"}));

  // An entry without a target gets one once an existing path is typed.
  launcher.pointedIndex = 3;
  EXPECT_EQ(confirm("fixed", "D:\\Games"), ConfirmResult::Close);
  EXPECT_EQ(files.readTarget(Common + "fixed.lnk"), "D:\\Games");
  EXPECT_TRUE(told.empty());
}

TEST_F(ProgramDialogModelTest, RenameOntoAnotherEntrysNameIsRefusedAndTheDialogStays) {
  loadTwoEntries();
  launcher.pointedIndex = 2;
  EXPECT_EQ(confirm("tool 2.5", "C:\\Windows\\notepad.exe"), ConfirmResult::StayOpen);
  EXPECT_EQ(told, (Strings{std::string(NameTakenText) + "tool 2.5"}));
  EXPECT_EQ(grid.captions(), (Strings{"Tool 2.5", "Notepad", "broken"}));
  EXPECT_EQ(files.listShortcuts(Common), (Strings{"Tool 2.5.lnk", "Notepad.lnk", "broken.lnk"}));
}

TEST_F(ProgramDialogModelTest, ValidationFailuresWriteNothing) {
  loadTwoEntries();
  for (int pointed : {0, 1}) {
    launcher.pointedIndex = pointed;
    told.clear();
    EXPECT_EQ(confirm("", "D:\\app.exe"), ConfirmResult::StayOpen);
    EXPECT_EQ(confirm("x", "D:\\missing.exe"), ConfirmResult::StayOpen);
    EXPECT_EQ(told, (Strings{std::string(NothingTypedText), std::string(NoSuchPathText)}));
    EXPECT_EQ(files.writes, 0);
    EXPECT_EQ(grid.captions(), (Strings{"Tool 2.5", "Notepad", "broken"}));
  }
}

TEST_F(ProgramDialogModelTest, AddWritesTheTypedNameAndReplacesAnEntryOfThatName) {
  loadTwoEntries();
  EXPECT_EQ(confirm("My App.v2", "D:\\app.exe"), ConfirmResult::Close);
  EXPECT_EQ(files.readTarget(Common + "My App.v2.lnk"), "D:\\app.exe");
  EXPECT_EQ(grid.items.back(), (GridItem{"My App.v2", "icon:D:\\app.exe"}));
  EXPECT_EQ(store.listOf(1).back(), Common + "My App.v2.lnk");

  EXPECT_EQ(confirm("notepad", "D:\\app.exe"), ConfirmResult::Close);
  EXPECT_EQ(grid.captions(), (Strings{"Tool 2.5", "notepad", "broken", "My App.v2"}));
  EXPECT_EQ(files.readTarget(Common + "Notepad.lnk"), "D:\\app.exe");
}

TEST_F(ProgramDialogModelTest, AddThatCannotWriteTellsAndChangesNothing) {
  loadTwoEntries();
  files.failingPaths = {Common + "bad.lnk"};
  EXPECT_EQ(confirm("bad", "D:\\app.exe"), ConfirmResult::StayOpen);
  EXPECT_EQ(told, (Strings{std::string(AddFailedText) + Common + "bad.lnk"}));
  EXPECT_EQ(grid.items.size(), 3u);
  EXPECT_EQ(store.listOf(1).size(), 3u);
}

// The main window stays usable while the dialog is open: whatever happens there meanwhile, an
// add dialog adds and a rename dialog renames the entry it was opened for.
TEST_F(ProgramDialogModelTest, ModeAndEntryAreThoseOfTheOpening) {
  struct Case {
    const char* what;
    int pointedAtOpening;
    std::function<void()> meanwhile;
    std::string name, path;
    Strings common;  // the category folder afterwards
  };
  const Case cases[] = {
      {"an item right-clicked while an add dialog is open", 0,
       [this] { launcher.pointedIndex = 1; }, "new", "D:\\app.exe",
       {"Tool 2.5.lnk", "Notepad.lnk", "broken.lnk", "new.lnk"}},
      {"another item right-clicked while a rename dialog is open", 2,
       [this] { launcher.pointedIndex = 1; }, "Editor", "C:\\Windows\\notepad.exe",
       {"Tool 2.5.lnk", "Editor.lnk", "broken.lnk"}},
      {"the background right-clicked while a rename dialog is open", 2,
       [this] { launcher.pointedIndex = 0; }, "Editor", "C:\\Windows\\notepad.exe",
       {"Tool 2.5.lnk", "Editor.lnk", "broken.lnk"}},
      {"an entry before it gone and the category reloaded", 3,
       [this] {
         files.folders[Common].erase(files.folders[Common].begin());
         store.loadCategory(1);
       },
       "fixed", "D:\\Games", {"Notepad.lnk", "fixed.lnk"}},
      {"another category shown", 1,
       [this] {
         launcher.currentCategory = 2;
         store.loadCategory(2);
       },
       "Tool", "C:\\tools\\tool.exe", {"Tool.lnk", "Notepad.lnk", "broken.lnk"}},
  };
  for (const Case& c : cases) {
    files = {};
    launcher = {1, 0, 0, 0};
    told.clear();
    loadTwoEntries();
    launcher.pointedIndex = c.pointedAtOpening;
    const DialogOpening opening = model.open();
    c.meanwhile();
    EXPECT_EQ(confirm(opening, c.name, c.path), ConfirmResult::Close) << c.what;
    EXPECT_EQ(files.listShortcuts(Common), c.common) << c.what;
    EXPECT_TRUE(told.empty()) << c.what;
  }
  // The shown category's grid is left alone by a rename in another one.
  EXPECT_TRUE(grid.items.empty());
  EXPECT_EQ(store.listOf(1)[0], Common + "Tool.lnk");
}

TEST_F(ProgramDialogModelTest, ARenameWhoseEntryWentIsToldAndWritesNothing) {
  loadTwoEntries();
  launcher.pointedIndex = 2;
  const DialogOpening opening = model.open();
  store.removeEntry(2);
  const int writes = files.writes;
  EXPECT_EQ(confirm(opening, "Editor", "C:\\Windows\\notepad.exe"), ConfirmResult::StayOpen);
  EXPECT_EQ(told, (Strings{std::string(EntryGoneText) + Common + "Notepad.lnk"}));
  EXPECT_EQ(files.listShortcuts(Common), (Strings{"Tool 2.5.lnk", "broken.lnk"}));
  EXPECT_EQ(files.writes, writes);
}

// A name that would put the shortcut elsewhere, make a stream or a device, or a path too long
// is refused in both modes: nothing written anywhere, the dialog stays open.
TEST_F(ProgramDialogModelTest, NamesThatCannotBeAFileInTheFolderAreRefused) {
  loadTwoEntries();
  const std::string names[] = {"..\\..\\evil", "x:stream", "CON", "trailing.",
                               std::string(300, 'n')};
  for (int pointed : {0, 2}) {
    for (const std::string& name : names) {
      told.clear();
      launcher.pointedIndex = pointed;
      EXPECT_EQ(confirm(name, "D:\\app.exe"), ConfirmResult::StayOpen) << name;
      ASSERT_EQ(told.size(), 1u) << name;
      EXPECT_EQ(told[0], nameFaultText(entryNameFault(name, Common), name, Common));
    }
  }
  EXPECT_EQ(files.writes, 0);
  EXPECT_EQ(files.folders.size(), 1u);  // no other folder was written to
  EXPECT_EQ(files.listShortcuts(Common), (Strings{"Tool 2.5.lnk", "Notepad.lnk", "broken.lnk"}));
  EXPECT_EQ(grid.captions(), (Strings{"Tool 2.5", "Notepad", "broken"}));
}

TEST_F(ProgramDialogModelTest, AddGoesToTheCategoryOfTheClickEvenWhenTheLookupSwitches) {
  loadTwoEntries();
  duringIconLookup = [this] {
    launcher.currentCategory = 2;
    store.loadCategory(2);
  };
  EXPECT_EQ(confirm("app", "D:\\app.exe"), ConfirmResult::Close);
  EXPECT_EQ(files.readTarget(Common + "app.lnk"), "D:\\app.exe");
  EXPECT_TRUE(grid.items.empty());  // category 2 is shown and holds nothing
  EXPECT_TRUE(store.listOf(2).empty());
}

// A retarget looks up an icon, during which a refresh rebuilds the list: the rename still
// finds its entry by its shortcut.
TEST_F(ProgramDialogModelTest, RenameSurvivesARefreshDuringTheIconLookup) {
  loadTwoEntries();
  launcher.pointedIndex = 2;
  duringIconLookup = [this] { store.loadCategory(1); };
  EXPECT_EQ(confirm("Editor", "D:\\app.exe"), ConfirmResult::Close);
  EXPECT_EQ(grid.items[1], (GridItem{"Editor", "icon:D:\\app.exe"}));
  EXPECT_EQ(store.listOf(1)[1], Common + "Editor.lnk");
}

}  // namespace
}  // namespace tavo
