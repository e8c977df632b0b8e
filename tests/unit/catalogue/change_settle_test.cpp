#include "catalogue/change_settle.h"

#include <gtest/gtest.h>

namespace tavo {
namespace {

// A thousand notices in a burst make one reload, after the folder has been quiet a while.
TEST(ChangeSettle, ABurstMakesOneReloadWhenTheFolderIsQuiet) {
  ChangeSettle settle;
  EXPECT_EQ(settle.nextDueIn(0), -1);
  int reloads = 0;
  std::int64_t now = 1000;
  for (int i = 0; i < 1000; ++i) settle.noticed(1, now + i / 10);
  for (; now < 3000; now += 10) {
    reloads += static_cast<int>(settle.due(now).size());
  }
  EXPECT_EQ(reloads, 1);
  EXPECT_EQ(settle.nextDueIn(now), -1);
}

// Notices that never stop still reload at least every MaxWaitMs, so a long copy shows progress;
// two categories wait each on their own.
TEST(ChangeSettle, ChangesThatGoOnAreShownWhileTheyGoOn) {
  ChangeSettle settle;
  std::vector<std::int64_t> reloadsAt;
  for (std::int64_t now = 0; now <= 2000; now += 10) {
    settle.noticed(2, now);
    for (int k : settle.due(now)) {
      EXPECT_EQ(k, 2);
      reloadsAt.push_back(now);
    }
  }
  ASSERT_EQ(reloadsAt.size(), 2u);
  EXPECT_EQ(reloadsAt[0], ChangeSettle::MaxWaitMs);
  EXPECT_EQ(settle.due(2000 + ChangeSettle::SettleMs), (std::vector<int>{2}));  // the last

  const std::int64_t half = ChangeSettle::SettleMs / 2;
  settle.noticed(3, 5000);
  settle.noticed(4, 5000 + half);
  EXPECT_EQ(settle.nextDueIn(5000 + half), ChangeSettle::SettleMs - half);
  EXPECT_EQ(settle.due(5000 + ChangeSettle::SettleMs), (std::vector<int>{3}));
  EXPECT_EQ(settle.due(5000 + half + ChangeSettle::SettleMs), (std::vector<int>{4}));
  settle.noticed(0, 6000);  // not a category
  settle.noticed(5, 6000);
  EXPECT_EQ(settle.nextDueIn(6000), -1);
}

}  // namespace
}  // namespace tavo
