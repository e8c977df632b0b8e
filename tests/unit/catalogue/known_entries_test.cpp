#include "catalogue/known_entries.h"

#include <gtest/gtest.h>

#include "catalogue/known_shortcuts.h"
#include "catalogue/remembered_targets.h"
#include "catalogue/run_following_files.h"
#include "fake_catalogue.h"

namespace tavo {
namespace {

using testing::FakeGrid;
using testing::FakeShortcutFiles;
using Strings = std::vector<std::string>;

const std::string Common = "C:\\Tavo\\常用\\";

// The disk as the launcher's starts meet it: shortcuts with stamps, and programs whose icon
// and stamp a test changes between starts. A program without an icon gives a blank picture
// that names no source.
struct Disk {
  FakeShortcutFiles files;
  std::map<std::string, std::string> icons;  // program -> its icon's text
  std::map<std::string, FileStamp> programs;  // program -> its stamp now
  std::uint64_t clock = 0x01DA000000000000ull;

  void addShortcut(const std::string& name, const std::string& target) {
    files.add(Common, name, target);
    touchShortcut(name);
  }
  void touchShortcut(const std::string& name, std::uint64_t size = 500) {
    files.stamps[Common + name] = {size, ++clock};
  }
  void install(const std::string& program, const std::string& icon) {
    icons[program] = icon;
    programs[program] = {icon.size(), ++clock};
  }
};

// One start of the launcher: the cache file's bytes from the start before, category 1 loaded.
struct Start {
  Disk& disk;
  KnownEntries known;
  KnownShortcuts shortcuts{disk.files, known};
  FakeGrid grid;
  std::int32_t current = 1;
  int made = 0;
  int pixels = 48;
  CategoryStore store{"C:\\Tavo", current, shortcuts, grid,
                      [](std::string_view) { return IconImage("single"); },
                      [this] { return SharedIconLookup([this](std::string_view t) { return icon(t); }); }};

  Start(Disk& d, const std::string& file)
      : disk(d), known(std::make_shared<const std::string>(file)) {
    const int readsBefore = disk.files.targetReads;
    store.loadCategory(1);
    targetReads = disk.files.targetReads - readsBefore;
  }
  int targetReads = 0;

  SharedIcon icon(std::string_view target) {
    const StampOf stampOf = [this](std::string_view path) -> std::optional<FileStamp> {
      const auto found = disk.programs.find(std::string(path));
      if (found == disk.programs.end()) return std::nullopt;
      return found->second;
    };
    return known.picture(target, pixels, stampOf, [&] {
      ++made;
      const auto icon = disk.icons.find(std::string(target));
      if (icon == disk.icons.end()) return MadePicture{"blank", std::nullopt};
      return MadePicture{icon->second + "@" + std::to_string(pixels),
                         std::vector<IconSource>{{icon->first, disk.programs[icon->first]}}};
    });
  }
  std::string file() { return writeEntryCache(known.snapshot()); }
  Strings icons() const {
    Strings out;
    for (const auto& item : grid.items) out.push_back(item.icon);
    return out;
  }
};

class KnownEntriesTest : public ::testing::Test {
 protected:
  Disk disk;
  void SetUp() override {
    disk.addShortcut("a.lnk", "C:\\a.exe");
    disk.addShortcut("b.lnk", "C:\\b.exe");
    disk.addShortcut("c.lnk", "C:\\c.exe");
    disk.install("C:\\a.exe", "A");
    disk.install("C:\\b.exe", "B");
    disk.install("C:\\c.exe", "C");
  }
};

// A start after the first reads no shortcut and makes no picture, and shows the same grid.
TEST_F(KnownEntriesTest, ALaterStartShowsEverythingFromTheCache) {
  Start first(disk, "");
  EXPECT_EQ(first.targetReads, 3);
  EXPECT_EQ(first.made, 3);
  Start second(disk, first.file());
  EXPECT_EQ(second.targetReads, 0);
  EXPECT_EQ(second.made, 0);
  EXPECT_EQ(second.grid.items, first.grid.items);
  EXPECT_EQ(second.icons(), (Strings{"A@48", "B@48", "C@48"}));
  EXPECT_FALSE(second.known.changed());  // nothing to write again
}

// Anything whose stamp is not the one kept is looked at again, and only that; stamps are
// compared for equality, so a time earlier than the kept one (a clock set back) counts too.
TEST_F(KnownEntriesTest, WhatChangedIsReadAgainAndOnlyThat) {
  const std::string file = Start(disk, "").file();
  const struct {
    const char* what;
    std::function<void(Disk&)> change;
    int targetReads, made;
    Strings icons;
  } cases[] = {
      {"shortcut rewritten to another program",
       [](Disk& d) {
         d.files.writeShortcut(Common + "b.lnk", "C:\\c.exe");
         d.touchShortcut("b.lnk");
       },
       1, 0, {"A@48", "C@48", "C@48"}},
      {"shortcut of another size, same time",
       [](Disk& d) { d.files.stamps[Common + "a.lnk"].size += 1; }, 1, 0, {"A@48", "B@48", "C@48"}},
      {"shortcut written at an earlier time",
       [](Disk& d) { d.files.stamps[Common + "a.lnk"].writeTime -= 10'000'000; }, 1, 0,
       {"A@48", "B@48", "C@48"}},
      {"program replaced by a version with another icon",
       [](Disk& d) { d.install("C:\\b.exe", "B2"); }, 0, 1, {"A@48", "B2@48", "C@48"}},
      {"program's write time set back, same size",
       [](Disk& d) {
         d.programs["C:\\c.exe"].writeTime -= 1;
         d.icons["C:\\c.exe"] = "c";
       },
       0, 1, {"A@48", "B@48", "c@48"}},
      {"program gone",
       [](Disk& d) {
         d.programs.erase("C:\\a.exe");
         d.icons.erase("C:\\a.exe");
       },
       0, 1, {"blank", "B@48", "C@48"}},
  };
  for (const auto& c : cases) {
    Disk changed = disk;
    c.change(changed);
    Start next(changed, file);
    EXPECT_EQ(next.targetReads, c.targetReads) << c.what;
    EXPECT_EQ(next.made, c.made) << c.what;
    EXPECT_EQ(next.icons(), c.icons) << c.what;
    Start after(changed, next.file());  // and the cache was brought up to date
    EXPECT_EQ(after.targetReads + after.made, c.icons[0] == "blank" ? 1 : 0) << c.what;
    EXPECT_EQ(after.icons(), c.icons) << c.what;
  }
}

// A blank picture is not kept: a program installed later gets its icon at the next start.
TEST_F(KnownEntriesTest, BlankPicturesAreNotKept) {
  disk.addShortcut("later.lnk", "C:\\later.exe");
  Start first(disk, "");
  EXPECT_EQ(first.icons()[3], "blank");
  Start second(disk, first.file());
  EXPECT_EQ(second.made, 1);
  disk.install("C:\\later.exe", "L");
  Start third(disk, second.file());
  EXPECT_EQ(third.icons()[3], "L@48");
  EXPECT_EQ(Start(disk, third.file()).made, 0);
}

// A shortcut that could not be read (no target) and a listing without stamps are not kept.
TEST_F(KnownEntriesTest, UnreadableShortcutsAndUnstampedListingsAreReadEachTime) {
  disk.addShortcut("broken.lnk", "<not a shortcut>");
  disk.files.stamps.erase(Common + "a.lnk");
  Start first(disk, "");
  Start second(disk, first.file());
  EXPECT_EQ(second.targetReads, 2);
}

// Entries removed from the folder drop out of the cache, and the pictures of their targets.
TEST_F(KnownEntriesTest, RemovedEntriesDropOut) {
  Start first(disk, "");
  disk.files.deleteFile(Common + "b.lnk");
  Start second(disk, first.file());
  const EntryCacheContents kept = second.known.snapshot();
  ASSERT_EQ(kept.shortcuts.size(), 2u);
  ASSERT_EQ(kept.pictures.size(), 2u);
  for (const auto& use : kept.pictures) EXPECT_NE(use.picture->target, "C:\\b.exe");
}

// Each side asked is kept: a start at another scale makes its pictures once, then both stay.
TEST_F(KnownEntriesTest, PicturesAreKeptAtEachSideAsked) {
  Start first(disk, "");
  Disk same = disk;
  Start wide(same, first.file());  // made at 48 by its constructor
  wide.pixels = 72;
  wide.store.loadCategory(1);
  EXPECT_EQ(wide.made, 3);
  EXPECT_EQ(wide.icons(), (Strings{"A@72", "B@72", "C@72"}));
  const std::string file = wide.file();
  Start again(disk, file);
  again.pixels = 72;
  again.store.loadCategory(1);
  EXPECT_EQ(again.made, 0);
  EXPECT_EQ(again.icons(), (Strings{"A@72", "B@72", "C@72"}));
}

// The launcher lays further files over the shortcuts; each passes the listing's stamps on,
// or every start would read every shortcut again.
TEST(ShortcutFileLayers, PassTheListingsStampsOn) {
  FakeShortcutFiles disk;
  disk.add(Common, "a.lnk", "C:\\a.exe");
  disk.stamps[Common + "a.lnk"] = {5, 6};
  RunHistory runs;
  RunFollowingFiles following{disk, runs};
  RememberedTargets remembered{disk};
  for (ShortcutFiles* layer : std::initializer_list<ShortcutFiles*>{&following, &remembered}) {
    const std::vector<ListedShortcut> listed = layer->listShortcutFiles(Common);
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0].name, "a.lnk");
    EXPECT_EQ(listed[0].stamp, (FileStamp{5, 6}));
  }
}

}  // namespace
}  // namespace tavo
