// The run counts: their decay, the order they give equal matches, the file they are kept in,
// and how they follow the entries.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "catalogue/live_filter.h"
#include "catalogue/run_counts.h"
#include "catalogue/run_counts_file.h"
#include "catalogue/run_following_files.h"
#include "catalogue/run_history.h"
#include "fake_catalogue.h"
#include "text/gb18030.h"

namespace tavo {
namespace {

using Strings = std::vector<std::string>;
constexpr std::int64_t Day = 24 * 60 * 60;
constexpr std::int64_t Now = 1'800'000'000;

TEST(RunCounts, DecayByHalfEveryHalfLife) {
  struct Case {
    RunCount count;
    std::int64_t at;
    double expected;
  };
  const Case cases[] = {
      {{1, Now}, Now, 1},
      {{1, Now}, Now + RunHalfLife, 0.5},
      {{8, Now}, Now + 3 * RunHalfLife, 1},
      {{1, Now}, Now + RunHalfLife / 2, std::sqrt(0.5)},
      {{3, Now}, Now - Day, 3},  // a clock set back decays nothing
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(countAt(c.count, c.at), c.expected, 1e-12) << c.count.value << " " << c.at;
  }
  EXPECT_EQ(RunHalfLife, 14 * Day);
}

// The kept (count, last run) pair gives the sum of 2^-(age / half-life) over all runs.
TEST(RunCounts, RunsAddUpAsTheSumOfTheirDecayedOnes) {
  RunCounts counts;
  const std::int64_t runs[] = {Now, Now + 3 * Day, Now + 10 * Day, Now + 10 * Day};
  for (const std::int64_t at : runs) counts.ran("常用\\a.lnk", at);
  const std::int64_t later = Now + 30 * Day;
  double sum = 0;
  for (const std::int64_t at : runs) sum += std::exp2(-double(later - at) / RunHalfLife);
  EXPECT_NEAR(counts.countOf("常用\\a.lnk", later), sum, 1e-9);
  // Ten runs a month ago weigh less than three this week.
  counts.ran("常用\\b.lnk", later);
  for (int i = 0; i < 10; ++i) counts.ran("常用\\old.lnk", later - 30 * Day);
  counts.ran("常用\\new.lnk", later - 2 * Day);
  counts.ran("常用\\new.lnk", later - Day);
  counts.ran("常用\\new.lnk", later);
  EXPECT_GT(counts.countOf("常用\\new.lnk", later), counts.countOf("常用\\old.lnk", later));
  EXPECT_EQ(counts.countOf("常用\\never.lnk", later), 0);
}

TEST(RunCounts, KeyIsTheCategoryFolderAndFileName) {
  const std::pair<std::string, std::string> cases[] = {
      {"C:\\Tavo\\常用\\微信.lnk", "常用\\微信.lnk"},
      {"D:\\便携\\Tavo 1.3\\其他\\a b.c.lnk", "其他\\a b.c.lnk"},
      {"C:\\Tavo\\\x88\x5C\\x.lnk", "\x88\x5C\\x.lnk"},  // 圽 ends in a backslash byte
      {"C:\\x.lnk", ""},
      {"x.lnk", ""},
  };
  for (const auto& [path, key] : cases) EXPECT_EQ(runKeyOf(path), key) << path;
}

TEST(RunCounts, KeepTheirBoundDroppingWhatWeighsLeast) {
  RunCounts counts;
  counts.ran("常用\\old.lnk", Now - 100 * Day);
  for (std::size_t i = 0; i < MaxRunCounts; ++i) {
    counts.ran("游戏\\" + std::to_string(i) + ".lnk", Now);
  }
  EXPECT_EQ(counts.all().size(), MaxRunCounts);
  EXPECT_EQ(counts.countOf("常用\\old.lnk", Now), 0);
  EXPECT_EQ(counts.countOf("游戏\\0.lnk", Now), 1);
}

// Match quality first, then the decaying count, then the category's order; no text: the
// category's order whatever the counts.
TEST(RunCounts, RankEqualMatchesByCountAfterMatchQuality) {
  const Strings shortcuts = {"C:\\T\\常用\\Alpha Editor.lnk", "C:\\T\\常用\\Alpha Viewer.lnk",
                             "C:\\T\\常用\\Beta.lnk", "C:\\T\\常用\\Alpha Tools.lnk"};
  const Strings targets = {"C:\\a.exe", "C:\\b.exe", "C:\\alpha\\beta.exe", "C:\\d.exe"};
  struct Case {
    const char* typed;
    std::vector<double> counts;
    std::vector<int> shown;
  };
  const Case cases[] = {
      {"alpha", {0, 0, 0, 0}, {1, 2, 4, 3}},      // ties in the category's order
      {"alpha", {0, 2.5, 9, 0.1}, {2, 4, 1, 3}},  // Beta matches by its target only: last
      {"alpha", {1, 1, 0, 1}, {1, 2, 4, 3}},
      {"", {0, 2.5, 9, 0.1}, {1, 2, 3, 4}},
      {"beta", {0, 0, 0, 0}, {3}},
  };
  for (const Case& c : cases) {
    LiveFilter filter;
    const auto counted = [&](int position) { return c.counts[position - 1]; };
    EXPECT_EQ(filter.order(shortcuts, targets, c.typed, counted), c.shown) << c.typed;
  }
}

std::string file(std::string_view gbLines) {
  return std::string(RunCountsHeader) + "\n" + gbToUtf8(gbLines);
}

TEST(RunCountsFile, WrittenCountsReadBackTheSame) {
  RunCounts counts;
  counts.ran("常用\\微信.lnk", Now - 20 * Day);
  counts.ran("常用\\微信.lnk", Now - 3 * Day);
  counts.ran("其他\\𠀀 tool.lnk", Now);
  const std::string text = runCountsText(counts);
  EXPECT_EQ(text.rfind("TavoRuns 1\n", 0), 0u);
  const RunCounts read = readRunCounts(text, Now);
  ASSERT_EQ(read.all().size(), 2u);
  for (const auto& [key, count] : counts.all()) {
    const auto it = read.all().find(key);
    ASSERT_NE(it, read.all().end()) << key;
    EXPECT_EQ(it->second.value, count.value);
    EXPECT_EQ(it->second.lastRun, count.lastRun);
  }
}

// Each unsound line is skipped alone; the sound ones around it are read.
TEST(RunCountsFile, ReadAsFarAsItIsSound) {
  const std::string good = "2\t1700000000\t常用\\好.lnk\n";
  struct Case {
    const char* what;
    std::string bytes;
    std::map<std::string, RunCount> expected;
  };
  const RunCount goodCount{2, 1700000000};
  const Case cases[] = {
      {"sound", file(good), {{"常用\\好.lnk", goodCount}}},
      {"notepad's mark and line ends",
       "\xEF\xBB\xBF" "TavoRuns 1\r\n" + gbToUtf8("2\t1700000000\t常用\\好.lnk\r\n"),
       {{"常用\\好.lnk", goodCount}}},
      {"no last line end", file("2\t1700000000\t常用\\好.lnk"), {{"常用\\好.lnk", goodCount}}},
      {"another version", "TavoRuns 2\n" + gbToUtf8(good), {}},
      {"no header", gbToUtf8(good), {}},
      {"empty", "", {}},
      {"bad lines",
       file("x\t1700000000\t常用\\a.lnk\n"
            "0\t1700000000\t常用\\b.lnk\n"
            "-1\t1700000000\t常用\\c.lnk\n"
            "nan\t1700000000\t常用\\d.lnk\n"
            "inf\t1700000000\t常用\\e.lnk\n"
            "1e300\t1700000000\t常用\\f.lnk\n"
            "1\t-5\t常用\\g.lnk\n"
            "1\t17e8\t常用\\h.lnk\n"
            "1\t99999999999999\t常用\\i.lnk\n"
            "1 \t1700000000\t常用\\j.lnk\n"
            "1\t1700000000\t别处\\k.lnk\n"
            "1\t1700000000\t常用\\l.exe\n"
            "1\t1700000000\t常用\\..\\..\\m.lnk\n"
            "1\t1700000000\t常用\\n:o.lnk\n"
            "1\t1700000000\t常用\\.lnk\n"
            "1\t1700000000\t常用\\con.lnk\n"
            "1\t1700000000\t常用\\p.lnk\textra\n"
            "1\t1700000000\n"
            "\n"
            "garbage\n" +
            good),
       {{"常用\\好.lnk", goodCount}}},
      {"broken UTF-8 in a name", std::string(RunCountsHeader) + "\n1\t1\t\xE5\xB8\x38.lnk\n" +
                                     gbToUtf8(good),
       {{"常用\\好.lnk", goodCount}}},
      {"a later line replaces", file("1\t1600000000\t常用\\好.lnk\n" + good),
       {{"常用\\好.lnk", goodCount}}},
      {"a future time is now", file("1\t1900000000\t游戏\\G.LNK\n"),
       {{"游戏\\G.LNK", {1, Now}}}},
      {"an overlong line", file(std::string(3000, '1') + "\t1\t常用\\x.lnk\n" + good),
       {{"常用\\好.lnk", goodCount}}},
  };
  for (const Case& c : cases) {
    const RunCounts read = readRunCounts(c.bytes, Now);
    std::map<std::string, RunCount> got(read.all().begin(), read.all().end());
    ASSERT_EQ(got.size(), c.expected.size()) << c.what;
    for (const auto& [key, count] : c.expected) {
      ASSERT_TRUE(got.count(key)) << c.what << ": " << key;
      EXPECT_EQ(got[key].value, count.value) << c.what;
      EXPECT_EQ(got[key].lastRun, count.lastRun) << c.what;
    }
  }
}

TEST(RunCountsFile, ReadsNoMoreThanItsBound) {
  std::string lines;
  for (std::size_t i = 0; i < MaxRunCounts + 50; ++i) {
    lines += "1\t1700000000\t系统\\" + std::to_string(i) + ".lnk\n";
  }
  EXPECT_EQ(readRunCounts(file(lines), Now).all().size(), MaxRunCounts);
  const std::string huge = file(std::string(MaxRunCountsFileBytes, '\n') + "1\t1\t常用\\a.lnk\n");
  EXPECT_TRUE(readRunCounts(huge, Now).all().empty());
}

// The history over a category store: counts follow the store's renames and deletions, and a
// load drops the counts of its own folder's entries that are gone, never another folder's.
struct RunHistoryTest : ::testing::Test {
  const std::string common = "C:\\Tavo\\常用\\", games = "C:\\Tavo\\游戏\\";
  std::int32_t current = 1;
  testing::FakeShortcutFiles disk;
  RunHistory runs;
  RunFollowingFiles files{disk, runs};
  testing::FakeGrid grid;
  CategoryStore store{"C:\\Tavo", current, files, grid,
                      [](std::string_view) { return IconImage("icon"); }};
  std::vector<std::string> saves;
  bool writable = true;
  int told = 0;

  void open(std::string_view fileBytes) {
    runs.open(fileBytes, [] { return Now; },
              [this](std::string_view bytes) {
                saves.emplace_back(bytes);
                return writable;
              },
              [this] { ++told; });
  }
  double count(const std::string& path) const { return runs.countOf(path, Now); }
};

TEST_F(RunHistoryTest, CountsFollowRenamesAndGoWithTheirEntries) {
  disk.add(common, "a.lnk", "C:\\a.exe");
  disk.add(common, "b.lnk", "C:\\b.exe");
  disk.add(games, "g.lnk", "C:\\g.exe");
  open(file("3\t1800000000\t常用\\a.lnk\n2\t1800000000\t常用\\b.lnk\n"
            "1\t1800000000\t常用\\gone.lnk\n4\t1800000000\t游戏\\g.lnk\n"
            "5\t1800000000\t游戏\\gone too.lnk\n"));
  store.loadCategory(1);
  EXPECT_EQ(count(common + "gone.lnk"), 0);
  EXPECT_EQ(count(games + "gone too.lnk"), 5);  // its folder was not listed
  EXPECT_EQ(count(common + "a.lnk"), 3);

  ASSERT_EQ(store.renameEntry(common + "a.lnk", "Alpha"), EntryChange::Done);
  EXPECT_EQ(count(common + "a.lnk"), 0);
  EXPECT_EQ(count(common + "Alpha.lnk"), 3);
  ASSERT_EQ(store.removeEntry(2), EntryChange::Done);  // b
  EXPECT_EQ(count(common + "b.lnk"), 0);
  EXPECT_EQ(count(games + "g.lnk"), 4);

  // Each change was saved whole; the last file holds what is left.
  ASSERT_EQ(saves.size(), 3u);
  const RunCounts last = readRunCounts(saves.back(), Now);
  EXPECT_EQ(last.all().size(), 3u);
  EXPECT_EQ(last.countOf("常用\\Alpha.lnk", Now), 3);
  EXPECT_EQ(last.countOf("游戏\\gone too.lnk", Now), 5);
  EXPECT_EQ(told, 0);
}

// A folder that lists nothing may be one that could not be read (a drive not there now, a
// share offline): its counts stay until a listing shows which of its entries are gone.
TEST_F(RunHistoryTest, AnEmptyListingDropsNothing) {
  open(file("3\t1800000000\t常用\\a.lnk\n"));
  store.loadCategory(1);
  EXPECT_EQ(count(common + "a.lnk"), 3);
  EXPECT_TRUE(saves.empty());
}

TEST_F(RunHistoryTest, ACountFileThatCannotBeWrittenIsToldOnce) {
  open("");
  writable = false;
  runs.ran(common + "a.lnk");
  runs.ran(common + "a.lnk");
  EXPECT_EQ(told, 1);
  EXPECT_EQ(saves.size(), 2u);  // tried again at each change
  EXPECT_EQ(count(common + "a.lnk"), 2);  // counted on in memory
  writable = true;
  runs.ran(common + "a.lnk");
  EXPECT_EQ(readRunCounts(saves.back(), Now).countOf("常用\\a.lnk", Now), 3);
  EXPECT_EQ(told, 1);
}

}  // namespace
}  // namespace tavo
