#pragma once
// How often and how lately each entry was run, as one decaying count per entry.
//
// Every run adds 1 to the entry's count, and the count halves every RunHalfLife without runs:
// the count at time t is the sum over the entry's runs of 2^-((t - run time) / RunHalfLife).
// So ten runs a month ago weigh as much as 2.2 runs today, and an entry used daily stays ahead
// of one used often long ago. The sum is kept incrementally as the value at the last run and
// that time: at the next run it is decayed to now and 1 is added, which gives the same sum.
//
// Entries are named by their category folder and shortcut file name ("常用\微信.lnk"): the same
// on every start and wherever the launcher's folder is moved, as a portable copy is.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace tavo {

inline constexpr std::int64_t RunHalfLife = 14 * 24 * 60 * 60;  // seconds
// Counts kept at most; past that the one that weighs least now goes.
inline constexpr std::size_t MaxRunCounts = 4096;

struct RunCount {
  double value = 0;          // the decaying count as of lastRun
  std::int64_t lastRun = 0;  // seconds since 1970-01-01 UTC
};

// value decayed from lastRun to now; a now before lastRun (a clock set back) decays nothing.
double countAt(const RunCount& count, std::int64_t now);

// The entry's name among the counts: the last two parts of its shortcut path ("常用\微信.lnk"
// for C:\Tavo\常用\微信.lnk); empty when the path has fewer parts.
std::string_view runKeyOf(std::string_view shortcutPath);

class RunCounts {
 public:
  void ran(std::string_view key, std::int64_t now);
  // The entry's count at now; 0 for one never run.
  double countOf(std::string_view key, std::int64_t now) const;
  // The count moves with a renamed entry (replacing any count the new name had). False when
  // there was nothing to move.
  bool renamed(std::string_view from, std::string_view to);
  bool forget(std::string_view key);
  // Drops the counts of folderName's entries that are not among names (the folder's listing).
  // False when nothing was dropped.
  bool keepListed(std::string_view folderName, const std::vector<std::string>& names);
  // Sets a count as read from a file, within the bound.
  void put(std::string_view key, RunCount count, std::int64_t now);

  const std::map<std::string, RunCount, std::less<>>& all() const { return counts_; }

 private:
  void keepBound(std::int64_t now);

  std::map<std::string, RunCount, std::less<>> counts_;
};

}  // namespace tavo
