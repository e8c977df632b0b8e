#include "catalogue/category_store.h"

#include <gtest/gtest.h>

#include <functional>

#include "fake_catalogue.h"

namespace tavo {
namespace {

using testing::FakeGrid;
using testing::FakeShortcutFiles;
using Strings = std::vector<std::string>;

constexpr char RunDir[] = "D:\\Tools\\launcher.beta";
const std::string Common = std::string(RunDir) + "\\常用\\";
const std::string Games = std::string(RunDir) + "\\游戏\\";

class CategoryStoreTest : public ::testing::Test {
 protected:
  std::int32_t current = 1;
  FakeShortcutFiles files;
  FakeGrid grid;
  std::function<void(std::string_view)> duringIconLookup;
  CategoryStore store{RunDir, current, files, grid, [this](std::string_view target) {
                        if (duringIconLookup) duringIconLookup(target);
                        return "icon:" + std::string(target);
                      }};

  // Grid and list of the current category name the same entries in the same order.
  void expectAligned() {
    const Strings& list = store.listOf(current);
    ASSERT_EQ(list.size(), grid.items.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
      EXPECT_EQ(list[i], store.folderOf(current) + grid.items[i].caption + ".lnk");
    }
  }
};

TEST_F(CategoryStoreTest, FreshFolderIsCreatedAndShowsNothing) {
  store.loadCategory(1);
  EXPECT_TRUE(files.createdFolders.count(Common));
  EXPECT_TRUE(grid.items.empty());
  EXPECT_TRUE(store.listOf(1).empty());
}

TEST_F(CategoryStoreTest, LoadShowsEveryShortcutInListingOrderAndRepeatsExactly) {
  files.add(Common, "记事本.lnk", "C:\\Windows\\notepad.exe");
  files.add(Common, "a.b.lnk", "C:\\x.exe");
  files.add(Common, "again.lnk", "C:\\x.exe");
  files.add(Common, "broken.lnk", "<not a shortcut>");
  for (int pass = 0; pass < 2; ++pass) {
    store.loadCategory(1);
    EXPECT_EQ(grid.captions(), (Strings{"记事本", "a.b", "again", "broken"}));
    EXPECT_EQ(grid.items[0].icon, "icon:C:\\Windows\\notepad.exe");
    EXPECT_EQ(grid.items[3].icon, "icon:");
    expectAligned();
  }
}

// Whatever the service throws on one shortcut, that entry shows without a target and the
// entries after it still load, in a plain load and in a search.
TEST_F(CategoryStoreTest, AShortcutTheServiceFailsOnShowsWithoutTargetAndTheLoadGoesOn) {
  files.add(Common, "a.lnk", "C:\\a.exe");
  files.add(Common, "bad.lnk", "<service fails>");
  files.add(Common, "d.lnk", "C:\\d.exe");
  store.loadCategory(1);
  EXPECT_EQ(grid.captions(), (Strings{"a", "bad", "d"}));
  EXPECT_EQ(grid.items[1].icon, "icon:");
  expectAligned();
  store.searchCategory(1, "");
  EXPECT_EQ(grid.captions(), (Strings{"a", "d"}));
  expectAligned();
}

TEST_F(CategoryStoreTest, SearchMatchesTargetsCaseSensitivelyByWholeCharacters) {
  files.add(Common, "记事本.lnk", "C:\\Windows\\notepad.exe");
  files.add(Common, "upper.lnk", "C:\\Program Files\\x.exe");
  files.add(Common, "lower.lnk", "c:\\program files\\x.exe");
  files.add(Common, "broken.lnk", "<not a shortcut>");
  files.add(Common, "中文.lnk", "C:\\游戏\\g.exe");  // 游 is D3 CE, 戏 CF B7
  struct Case {
    std::string query;
    Strings shown;
  };
  const Case cases[] = {
      {"Program", {"upper"}},
      {"notepad", {"记事本"}},
      {"记事", {}},  // captions are not searched
      {"", {"记事本", "upper", "lower", "中文"}},
      {"请输入要搜索的内容", {}},
      {"\xCE\xCF", {}},  // bytes that straddle two characters
      {"游戏", {"中文"}},
  };
  for (const Case& c : cases) {
    store.searchCategory(1, c.query);
    EXPECT_EQ(grid.captions(), c.shown) << c.query;
    expectAligned();
  }
}

TEST_F(CategoryStoreTest, AfterASearchGridIndexesNameTheMatchingEntries) {
  for (const char* name : {"a", "b", "c", "d", "e"}) {
    files.add(Common, std::string(name) + ".lnk", std::string("C:\\") + (*name % 2 ? "odd" : "even") + ".exe");
  }
  store.searchCategory(1, "even");
  EXPECT_EQ(store.listOf(1), (Strings{Common + "b.lnk", Common + "d.lnk"}));
  expectAligned();
}

TEST_F(CategoryStoreTest, AddWritesTheShortcutAndShowsItInTheCurrentCategoryOnly) {
  store.loadCategory(1);
  EXPECT_EQ(store.addEntry("I", "D:\\Games\\Game.beta.exe", Common), EntryChange::Done);
  EXPECT_EQ(files.readTarget(Common + "Game.beta.lnk"), "D:\\Games\\Game.beta.exe");
  EXPECT_EQ(grid.items, (std::vector<testing::GridItem>{{"Game.beta", "I"}}));

  EXPECT_EQ(store.addEntry("I", "D:\\other.exe", Games), EntryChange::Done);
  EXPECT_EQ(files.readTarget(Games + "other.lnk"), "D:\\other.exe");
  EXPECT_EQ(grid.items.size(), 1u);
  expectAligned();
}

TEST_F(CategoryStoreTest, AddingAnExistingNameReplacesItsItemInsteadOfDuplicating) {
  files.add(Common, "tool.lnk", "C:\\old\\tool.exe");
  files.add(Common, "next.lnk", "C:\\next.exe");
  store.loadCategory(1);
  EXPECT_EQ(store.addEntry("new", "D:\\new\\TOOL.exe", Common), EntryChange::Done);
  EXPECT_EQ(grid.captions(), (Strings{"TOOL", "next"}));
  EXPECT_EQ(grid.items[0].icon, "new");
  EXPECT_EQ(files.readTarget(Common + "tool.lnk"), "D:\\new\\TOOL.exe");
  expectAligned();
}

TEST_F(CategoryStoreTest, FailedFileOperationsChangeNothing) {
  files.add(Common, "keep.lnk", "C:\\keep.exe");
  store.loadCategory(1);
  files.failingPaths = {Common + "new.lnk", Common + "keep.lnk"};
  EXPECT_EQ(store.addEntry("I", "C:\\new.exe", Common), EntryChange::FileFailed);
  EXPECT_EQ(store.removeEntry(1), EntryChange::FileFailed);
  EXPECT_EQ(grid.captions(), (Strings{"keep"}));
  expectAligned();
}

TEST_F(CategoryStoreTest, RemoveDeletesTheShortcutOfThatIndexOnly) {
  for (const char* name : {"a", "b", "c"}) files.add(Common, std::string(name) + ".lnk", "C:\\x.exe");
  store.loadCategory(1);
  EXPECT_EQ(store.removeEntry(0), EntryChange::OutOfRange);
  EXPECT_EQ(store.removeEntry(4), EntryChange::OutOfRange);
  EXPECT_EQ(grid.items.size(), 3u);
  EXPECT_EQ(store.removeEntry(2), EntryChange::Done);
  EXPECT_EQ(grid.captions(), (Strings{"a", "c"}));
  EXPECT_EQ(files.listShortcuts(Common), (Strings{"a.lnk", "c.lnk"}));
  expectAligned();
}

TEST_F(CategoryStoreTest, SwitchDuringALoadShowsOnlyTheNewCategory) {
  for (const char* name : {"a", "b", "c"}) files.add(Common, std::string(name) + ".lnk", "C:\\1.exe");
  files.add(Games, "game.lnk", "C:\\2.exe");
  duringIconLookup = [this](std::string_view target) {
    if (target == "C:\\1.exe" && current == 1) {
      current = 2;
      store.loadCategory(2);
    }
  };
  store.loadCategory(1);
  EXPECT_EQ(grid.captions(), (Strings{"game"}));
  expectAligned();
}

TEST_F(CategoryStoreTest, RefreshDuringALoadShowsEachEntryOnce) {
  for (const char* name : {"a", "b", "c"}) files.add(Common, std::string(name) + ".lnk", "C:\\1.exe");
  int lookups = 0;
  duringIconLookup = [&](std::string_view) {
    if (++lookups == 2) store.loadCategory(1);  // handled while the second icon is looked up
  };
  store.loadCategory(1);
  EXPECT_EQ(grid.captions(), (Strings{"a", "b", "c"}));
  expectAligned();
}

TEST_F(CategoryStoreTest, CurrentFolderAndFolderNumbers) {
  EXPECT_TRUE(store.isCurrentFolder(Common));
  EXPECT_FALSE(store.isCurrentFolder(Games));
  EXPECT_FALSE(store.isCurrentFolder(Common.substr(0, Common.size() - 1)));
  current = 0;
  EXPECT_FALSE(store.isCurrentFolder(Common));
  EXPECT_EQ(store.folderOf(5), "");
  EXPECT_TRUE(store.listOf(0).empty());
}

TEST_F(CategoryStoreTest, RenameMovesTheShortcutAndKeepsTheIcon) {
  files.add(Common, "Notepad.lnk", "C:\\Windows\\notepad.exe");
  files.add(Common, "other.lnk", "C:\\other.exe");
  store.loadCategory(1);
  EXPECT_EQ(store.renameEntry(Common + "Notepad.lnk", "Editor"), EntryChange::Done);
  EXPECT_EQ(files.listShortcuts(Common), (Strings{"Editor.lnk", "other.lnk"}));
  EXPECT_EQ(files.readTarget(Common + "Editor.lnk"), "C:\\Windows\\notepad.exe");
  EXPECT_EQ(grid.items[0], (testing::GridItem{"Editor", "icon:C:\\Windows\\notepad.exe"}));
  EXPECT_EQ(store.listOf(1)[0], Common + "Editor.lnk");
  expectAligned();

  // Only the letter case changes: the file system allows it, and no other entry is in the way.
  EXPECT_EQ(store.renameEntry(Common + "Editor.lnk", "EDITOR"), EntryChange::Done);
  EXPECT_EQ(files.listShortcuts(Common), (Strings{"EDITOR.lnk", "other.lnk"}));
  expectAligned();
}

TEST_F(CategoryStoreTest, RenameThatCannotBeDoneChangesNothing) {
  files.add(Common, "a.lnk", "C:\\a.exe");
  files.add(Common, "b.lnk", "C:\\b.exe");
  store.loadCategory(1);
  const auto before = grid.items;
  struct Case {
    std::string shortcut, name;
    EntryChange expected;
  };
  files.failingPaths = {Common + "locked.lnk"};
  const Case cases[] = {
      {Common + "a.lnk", "B", EntryChange::NameTaken},          // another entry's name
      {Common + "a.lnk", "locked", EntryChange::FileFailed},    // the move fails
      {Common + "gone.lnk", "c", EntryChange::OutOfRange},      // no longer listed
      {Games + "a.lnk", "c", EntryChange::OutOfRange},          // not listed in its category
      {"D:\\elsewhere\\a.lnk", "c", EntryChange::OutOfRange},   // in no category folder
      {Common + "a.lnk", "..\\..\\evil", EntryChange::BadName},  // out of the folder
      {Common + "a.lnk", "a:stream", EntryChange::BadName},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(store.renameEntry(c.shortcut, c.name), c.expected) << c.name;
    EXPECT_EQ(files.listShortcuts(Common), (Strings{"a.lnk", "b.lnk"}));
    EXPECT_EQ(grid.items, before);
    expectAligned();
  }
}

// A rename dialog opened in one category may be confirmed while another is shown.
TEST_F(CategoryStoreTest, RenameOfAnEntryInACategoryNotShownLeavesTheGridAlone) {
  files.add(Common, "a.lnk", "C:\\a.exe");
  files.add(Games, "game.lnk", "C:\\game.exe");
  store.loadCategory(1);
  current = 2;
  store.loadCategory(2);
  EXPECT_EQ(store.renameEntry(Common + "a.lnk", "b"), EntryChange::Done);
  EXPECT_EQ(files.listShortcuts(Common), (Strings{"b.lnk"}));
  EXPECT_EQ(store.listOf(1), (Strings{Common + "b.lnk"}));
  EXPECT_EQ(grid.captions(), (Strings{"game"}));
  expectAligned();
}

TEST_F(CategoryStoreTest, AnAddUnderANameThatCannotBeAFileThereWritesNothing) {
  store.loadCategory(1);
  for (const char* name : {"..\\..\\evil", "x:stream", "NUL", "dot.", ""}) {
    EXPECT_EQ(store.addNamedEntry("I", name, "C:\\x.exe", Common), EntryChange::BadName) << name;
  }
  EXPECT_EQ(store.addEntry("I", "D:\\x\\.exe", Common), EntryChange::BadName);  // no name left
  EXPECT_EQ(files.writes, 0);
  EXPECT_TRUE(grid.items.empty());
  EXPECT_TRUE(store.listOf(1).empty());
}

TEST_F(CategoryStoreTest, RenameWithANewTargetWritesItAndShowsItsIcon) {
  files.add(Common, "tool.lnk", "C:\\old.exe");
  store.loadCategory(1);
  const EntryRetarget retarget{"D:\\new.exe", "new icon"};
  EXPECT_EQ(store.renameEntry(Common + "tool.lnk", "tool", &retarget), EntryChange::Done);
  EXPECT_EQ(files.readTarget(Common + "tool.lnk"), "D:\\new.exe");
  EXPECT_EQ(grid.items[0], (testing::GridItem{"tool", "new icon"}));

  // Moved, but the target cannot be written: the grid follows the file, keeping the old icon.
  files.add(Common, "x.lnk", "C:\\x.exe");
  store.loadCategory(1);
  files.failingWrites = {Common + "renamed.lnk"};
  const EntryRetarget other{"D:\\other.exe", "other icon"};
  EXPECT_EQ(store.renameEntry(Common + "x.lnk", "renamed", &other), EntryChange::TargetFailed);
  EXPECT_EQ(files.readTarget(Common + "renamed.lnk"), "C:\\x.exe");
  EXPECT_EQ(grid.items[1], (testing::GridItem{"renamed", "icon:C:\\x.exe"}));
  expectAligned();
}

// Each load (and each search) looks its entries up through a lookup made for it alone, so what
// that lookup remembers ends with the load; single icons keep the store's own lookup.
TEST_F(CategoryStoreTest, EachLoadHasAnIconLookupOfItsOwn) {
  int loadsMade = 0;
  CategoryStore perLoad{RunDir, current, files, grid,
                        [](std::string_view target) { return "single:" + std::string(target); },
                        [&loadsMade] {
                          const std::string load = "load " + std::to_string(++loadsMade) + ":";
                          return SharedIconLookup([load](std::string_view target) {
                            return shareIcon(load + std::string(target));
                          });
                        }};
  files.add(Common, "a.lnk", "C:\\a.exe");
  files.add(Common, "b.lnk", "C:\\b.exe");
  perLoad.loadCategory(1);
  EXPECT_EQ(grid.items[0].icon, "load 1:C:\\a.exe");
  EXPECT_EQ(grid.items[1].icon, "load 1:C:\\b.exe");
  perLoad.searchCategory(1, "b");
  EXPECT_EQ(grid.items[0].icon, "load 2:C:\\b.exe");
  perLoad.loadCategory(1);
  EXPECT_EQ(grid.items[1].icon, "load 3:C:\\b.exe");
  EXPECT_EQ(perLoad.iconOf("C:\\a.exe"), "single:C:\\a.exe");
}

}  // namespace
}  // namespace tavo
