#pragma once
// The run counts of the launcher's entries as the program keeps them (see run_counts.h and
// run_counts_file.h): read once at start, told of every run, and written whole after every
// change. A count follows its entry when the launcher renames it, and goes when the entry
// does: when the launcher deletes it, or when a listing of its category's folder holds others
// but not it. A count file that cannot be written is told once; the launcher goes on counting
// in memory and tries again at the next change.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/run_counts.h"

namespace tavo {

class RunHistory {
 public:
  using Clock = std::function<std::int64_t()>;  // seconds since 1970-01-01 UTC
  using Save = std::function<bool(std::string_view fileBytes)>;
  using Tell = std::function<void()>;

  RunHistory() = default;
  // Reads the counts from the file's bytes (as far as they are sound); from then on every
  // change is saved, and the first save that fails is told.
  void open(std::string_view fileBytes, Clock clock, Save save, Tell tellSaveFailed);

  void ran(std::string_view shortcutPath);
  void renamed(std::string_view fromPath, std::string_view toPath);
  void removed(std::string_view shortcutPath);
  // folder (a category folder, ending in a backslash) holds exactly these shortcut files now;
  // an empty listing drops nothing (it may be a folder that could not be read).
  void listed(std::string_view folder, const std::vector<std::string>& names);

  std::int64_t now() const { return clock_ ? clock_() : 0; }
  double countOf(std::string_view shortcutPath, std::int64_t at) const {
    return counts_.countOf(runKeyOf(shortcutPath), at);
  }
  const RunCounts& counts() const { return counts_; }

 private:
  void save();

  RunCounts counts_;
  Clock clock_;
  Save save_;
  Tell tellSaveFailed_;
  bool told_ = false;
};

}  // namespace tavo
