// The category store following its folders: a reload after the folder changed on disk, and
// entries whose target is gone.
#include <gtest/gtest.h>

#include <set>

#include "catalogue/category_store.h"
#include "catalogue/remembered_targets.h"
#include "catalogue/run_following_files.h"
#include "fake_catalogue.h"

namespace tavo {
namespace {

using testing::FakeGrid;
using testing::FakeShortcutFiles;
using testing::GridItem;
using Strings = std::vector<std::string>;

constexpr char RunDir[] = "C:\\Tavo";
const std::string Common = std::string(RunDir) + "\\常用\\";
const std::string Games = std::string(RunDir) + "\\游戏\\";

class FolderReloadTest : public ::testing::Test {
 protected:
  FolderReloadTest() {
    files.stampByTarget = true;
    store.followTargets({[this] {
                           ++checksMade;
                           return TargetCheck([this](std::string_view target) {
                             asked.emplace_back(target);
                             return gone.count(std::string(target)) ? TargetState::Missing
                                                                    : TargetState::Present;
                           });
                         },
                         [](std::string_view target) { return "stand-in:" + std::string(target); }});
  }

  std::int32_t current = 1;
  FakeShortcutFiles files;
  FakeGrid grid;
  std::set<std::string> gone;  // targets that are not there
  int checksMade = 0;
  Strings asked;  // the targets checked, in order
  Strings lookedUp;
  std::function<void()> duringIconLookup;
  CategoryStore store{RunDir, current, files, grid, [this](std::string_view target) {
                        lookedUp.emplace_back(target);
                        if (duringIconLookup) std::exchange(duringIconLookup, nullptr)();
                        return "icon:" + std::string(target);
                      }};

  void expectAligned() {
    const Strings& list = store.listOf(current);
    ASSERT_EQ(list.size(), grid.items.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
      EXPECT_EQ(list[i], store.folderOf(current) + grid.items[i].caption + ".lnk");
      EXPECT_EQ(store.entryMissing(current, static_cast<int>(i) + 1), grid.items[i].missing);
    }
  }

  void loadThree() {
    files.add(Common, "a.lnk", "C:\\a.exe");
    files.add(Common, "b.lnk", "C:\\b.exe");
    files.add(Common, "c.lnk", "C:\\c.exe");
    store.loadCategory(1);
    lookedUp.clear();
    files.targetReads = 0;
  }
};

// Files added, deleted, renamed and rewritten from outside: the grid follows the folder in its
// listing order; only what changed on disk is read and looked up, the rest keep their items.
TEST_F(FolderReloadTest, OutsideChangesReadOnlyWhatChanged) {
  loadThree();
  auto& listed = files.folders[Common];
  listed.erase(listed.begin());                    // a.lnk deleted
  listed[0].first = "bee.lnk";                     // b.lnk renamed (same file, same stamp)
  listed[1].second = "C:\\c2.exe";                 // c.lnk rewritten with another target
  listed.emplace_back("d.lnk", "C:\\d.exe");       // d.lnk copied in
  const FolderReload reload = store.reloadFromFolder(1);
  EXPECT_TRUE(reload.changed);
  EXPECT_EQ(grid.captions(), (Strings{"bee", "c", "d"}));
  EXPECT_EQ(grid.items[2].icon, "icon:C:\\d.exe");
  EXPECT_EQ(grid.items[1].icon, "icon:C:\\c2.exe");
  // The renamed file is another path to the store: it is read again (its stamp, kept by a
  // rename, is not trusted across paths), the deleted one never.
  EXPECT_EQ(lookedUp, (Strings{"C:\\b.exe", "C:\\c2.exe", "C:\\d.exe"}));
  EXPECT_EQ(reload.newIndexOf, (std::vector<int>{0, 0, 2}));
  expectAligned();
}

TEST_F(FolderReloadTest, UnchangedFolderChangesNothingAndReadsNoShortcut) {
  loadThree();
  const FolderReload reload = store.reloadFromFolder(1);
  EXPECT_FALSE(reload.changed);
  EXPECT_EQ(grid.rearranged, 0);
  EXPECT_EQ(files.targetReads, 0);
  EXPECT_TRUE(lookedUp.empty());
  EXPECT_EQ(reload.newIndexOf, (std::vector<int>{1, 2, 3}));
}

// The launcher's own add, rename and removal, followed by the notifications they cause: each
// entry shows once, and the grid is not made again for the launcher's own removal.
TEST_F(FolderReloadTest, TheLaunchersOwnChangesShowOnce) {
  loadThree();
  ASSERT_EQ(store.addEntry("icon:C:\\e.exe", "C:\\e.exe", Common), EntryChange::Done);
  ASSERT_EQ(store.renameEntry(Common + "b.lnk", "bb"), EntryChange::Done);
  store.reloadFromFolder(1);
  EXPECT_EQ(grid.captions(), (Strings{"a", "bb", "c", "e"}));
  expectAligned();
  ASSERT_EQ(store.removeEntry(1), EntryChange::Done);
  const int before = grid.rearranged;
  EXPECT_FALSE(store.reloadFromFolder(1).changed);
  EXPECT_EQ(grid.rearranged, before);
  EXPECT_EQ(grid.captions(), (Strings{"bb", "c", "e"}));
}

// A folder deleted from outside shows as empty and is not made again by the reload; the next add
// makes it again, as a load does.
TEST_F(FolderReloadTest, DeletedFolderIsMadeAgainAtTheNextWrite) {
  loadThree();
  files.folders.erase(Common);
  files.createdFolders.clear();
  store.reloadFromFolder(1);
  EXPECT_TRUE(grid.items.empty());
  EXPECT_FALSE(files.createdFolders.count(Common));
  ASSERT_EQ(store.addEntry("icon:C:\\e.exe", "C:\\e.exe", Common), EntryChange::Done);
  EXPECT_TRUE(files.createdFolders.count(Common));
  EXPECT_EQ(grid.captions(), (Strings{"e"}));
  expectAligned();
}

TEST_F(FolderReloadTest, ACategoryNotShownIsLeftForItsNextLoad) {
  loadThree();
  files.add(Games, "g.lnk", "C:\\g.exe");
  EXPECT_FALSE(store.reloadFromFolder(2).changed);
  EXPECT_EQ(files.stampedListings, 1);  // the load's own listing only
  EXPECT_EQ(grid.captions(), (Strings{"a", "b", "c"}));
}

// The view of the 搜索 button keeps its query: a new file shows only when its target matches.
TEST_F(FolderReloadTest, ASearchViewKeepsItsQuery) {
  files.add(Common, "a.lnk", "C:\\Tools\\a.exe");
  files.add(Common, "b.lnk", "C:\\b.exe");
  store.searchCategory(1, "Tools");
  files.add(Common, "c.lnk", "C:\\Tools\\c.exe");
  files.add(Common, "d.lnk", "C:\\d.exe");
  store.reloadFromFolder(1);
  EXPECT_EQ(grid.captions(), (Strings{"a", "c"}));
  store.loadCategory(1);
  files.add(Common, "e.lnk", "C:\\e.exe");
  store.reloadFromFolder(1);
  EXPECT_EQ(grid.captions(), (Strings{"a", "b", "c", "d", "e"}));
}

// The icon lookup of a new file may run other handlers. A removal of the launcher's own in
// between makes the reload plan again; a switch of category ends it.
TEST_F(FolderReloadTest, HandlersRunDuringItsLookupsAreNotUndone) {
  loadThree();
  files.add(Common, "d.lnk", "C:\\d.exe");
  duringIconLookup = [this] { ASSERT_EQ(store.removeEntry(2), EntryChange::Done); };
  store.reloadFromFolder(1);
  EXPECT_EQ(grid.captions(), (Strings{"a", "c", "d"}));
  EXPECT_EQ(lookedUp, (Strings{"C:\\d.exe"}));  // found once, kept for the second plan
  expectAligned();

  files.add(Common, "e.lnk", "C:\\e.exe");
  duringIconLookup = [this] {
    current = 2;
    store.loadCategory(2);
  };
  store.reloadFromFolder(1);
  EXPECT_TRUE(grid.items.empty());
  EXPECT_TRUE(store.listOf(2).empty());
}

// Entries whose target is gone: marked at load with the stand-in icon; a reload checks the
// targets again, keeping the picture of a kept entry whose target went, and looking up the own
// icon of one whose target came back; one check is made per load, not per entry.
TEST_F(FolderReloadTest, MissingTargetsAreMarkedAtLoadAndCheckedAgainAtReload) {
  gone = {"C:\\b.exe"};
  files.add(Common, "empty.lnk", "<not a shortcut>");
  loadThree();
  EXPECT_EQ(grid.items[2], (GridItem{"b", "stand-in:C:\\b.exe", true}));
  EXPECT_EQ(grid.items[0], (GridItem{"empty", "icon:", false}));
  EXPECT_EQ(store.missingOf(1), (std::vector<bool>{false, false, true, false}));
  EXPECT_EQ(checksMade, 1);

  gone = {"C:\\a.exe"};
  store.reloadFromFolder(1);
  EXPECT_EQ(grid.items[1], (GridItem{"a", "icon:C:\\a.exe", true}));
  EXPECT_EQ(grid.items[2], (GridItem{"b", "icon:C:\\b.exe", false}));
  EXPECT_EQ(lookedUp, (Strings{"C:\\b.exe"}));
  EXPECT_EQ(checksMade, 2);
  expectAligned();

  // Checked again on demand (a run), and shown.
  gone.clear();
  EXPECT_FALSE(store.checkMissingNow(1, 2));
  EXPECT_FALSE(grid.items[1].missing);
  gone = {"C:\\c.exe"};
  EXPECT_TRUE(store.checkMissingNow(1, 4));
  EXPECT_TRUE(grid.items[3].missing);
}

// A reload that checks only what it reads afresh asks a new file's target and leaves a kept
// entry with its last answer; the reload that checks all then asks every target and marks it.
TEST_F(FolderReloadTest, AReloadMayCheckOnlyTheFilesItReadsAfresh) {
  loadThree();
  gone = {"C:\\a.exe", "C:\\d.exe"};
  files.add(Common, "d.lnk", "C:\\d.exe");
  asked.clear();
  EXPECT_TRUE(store.reloadFromFolder(1, TargetsChecked::ReadAfresh).changed);
  EXPECT_EQ(asked, (Strings{"C:\\d.exe"}));
  EXPECT_EQ(store.missingOf(1), (std::vector<bool>{false, false, false, true}));
  EXPECT_EQ(grid.items[3], (GridItem{"d", "stand-in:C:\\d.exe", true}));
  expectAligned();

  asked.clear();
  const FolderReload all = store.reloadFromFolder(1, TargetsChecked::All);
  EXPECT_TRUE(all.changed);
  EXPECT_EQ(all.newIndexOf, (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(asked.size(), 4u);
  EXPECT_EQ(store.missingOf(1), (std::vector<bool>{true, false, false, true}));
  EXPECT_EQ(grid.items[0], (GridItem{"a", "icon:C:\\a.exe", true}));
  expectAligned();
  EXPECT_FALSE(store.reloadFromFolder(1, TargetsChecked::All).changed);
}

TEST_F(FolderReloadTest, AddedAndRetargetedEntriesAreChecked) {
  loadThree();
  gone = {"C:\\gone.exe"};
  ASSERT_EQ(store.addEntry("icon", "C:\\gone.exe", Common), EntryChange::Done);
  EXPECT_TRUE(grid.items[3].missing);
  const EntryRetarget back{"C:\\a.exe", "icon:C:\\a.exe"};
  ASSERT_EQ(store.renameEntry(Common + "gone.lnk", "back", &back), EntryChange::Done);
  EXPECT_FALSE(grid.items[3].missing);
  expectAligned();
}

// The launcher reaches the disk through wrappers (run counts, remembered targets): they pass the
// stamps on, so a reload still reads only what changed, and an entry deleted from outside takes
// its run count with it.
TEST(FolderReloadWrappers, StampsPassThroughAndCountsFollowTheFolder) {
  std::int32_t current = 1;
  FakeShortcutFiles disk;
  disk.stampByTarget = true;
  RunHistory runs;
  runs.open("", [] { return std::int64_t{1800000000}; }, [](std::string_view) { return true; },
            [] {});
  RunFollowingFiles counted(disk, runs);
  RememberedTargets files(counted);
  FakeGrid grid;
  CategoryStore store(RunDir, current, files, grid,
                      [](std::string_view target) { return "icon:" + std::string(target); });
  disk.add(Common, "a.lnk", "C:\\a.exe");
  disk.add(Common, "b.lnk", "C:\\b.exe");
  store.loadCategory(1);
  runs.ran(Common + "a.lnk");
  disk.targetReads = 0;
  disk.folders[Common].emplace_back("c.lnk", "C:\\c.exe");
  store.reloadFromFolder(1);
  EXPECT_EQ(disk.targetReads, 1);
  disk.folders[Common].erase(disk.folders[Common].begin());
  store.reloadFromFolder(1);
  EXPECT_EQ(grid.captions(), (Strings{"b", "c"}));
  EXPECT_EQ(runs.countOf(Common + "a.lnk", runs.now()), 0);
}

}  // namespace
}  // namespace tavo
