#include "catalogue/run_counts.h"

#include <cmath>
#include <unordered_set>

#include "text/gbk_scan.h"

namespace tavo {

double countAt(const RunCount& count, std::int64_t now) {
  const std::int64_t age = now > count.lastRun ? now - count.lastRun : 0;
  return count.value * std::exp2(-static_cast<double>(age) / static_cast<double>(RunHalfLife));
}

std::string_view runKeyOf(std::string_view shortcutPath) {
  const std::size_t last = findLastText(shortcutPath, "\\");
  if (last == npos || last == 0) return {};
  const std::size_t before = findLastText(shortcutPath.substr(0, last), "\\");
  if (before == npos) return {};
  return shortcutPath.substr(before + 1);
}

void RunCounts::ran(std::string_view key, std::int64_t now) {
  if (key.empty()) return;
  auto it = counts_.find(key);
  if (it == counts_.end()) {
    it = counts_.emplace(std::string(key), RunCount{0, now}).first;
  }
  RunCount& count = it->second;
  count.value = countAt(count, now) + 1;
  if (now > count.lastRun) count.lastRun = now;
  keepBound(now);
}

double RunCounts::countOf(std::string_view key, std::int64_t now) const {
  const auto it = counts_.find(key);
  return it == counts_.end() ? 0 : countAt(it->second, now);
}

bool RunCounts::renamed(std::string_view from, std::string_view to) {
  const auto it = counts_.find(from);
  if (it == counts_.end() || from == to) return false;
  const RunCount count = it->second;
  counts_.erase(it);
  counts_.insert_or_assign(std::string(to), count);
  return true;
}

bool RunCounts::forget(std::string_view key) {
  const auto it = counts_.find(key);
  if (it == counts_.end()) return false;
  counts_.erase(it);
  return true;
}

bool RunCounts::keepListed(std::string_view folderName, const std::vector<std::string>& names) {
  const std::string prefix = std::string(folderName) + "\\";
  auto first = counts_.lower_bound(prefix);
  auto inFolder = [&](auto it) {
    return it != counts_.end() && std::string_view(it->first).starts_with(prefix);
  };
  if (!inFolder(first)) return false;
  const std::unordered_set<std::string_view> listed(names.begin(), names.end());
  bool dropped = false;
  for (auto it = first; inFolder(it);) {
    if (listed.contains(std::string_view(it->first).substr(prefix.size()))) {
      ++it;
    } else {
      it = counts_.erase(it);
      dropped = true;
    }
  }
  return dropped;
}

void RunCounts::put(std::string_view key, RunCount count, std::int64_t now) {
  if (key.empty()) return;
  counts_.insert_or_assign(std::string(key), count);
  keepBound(now);
}

void RunCounts::keepBound(std::int64_t now) {
  while (counts_.size() > MaxRunCounts) {
    auto least = counts_.begin();
    for (auto it = counts_.begin(); it != counts_.end(); ++it) {
      if (countAt(it->second, now) < countAt(least->second, now)) least = it;
    }
    counts_.erase(least);
  }
}

}  // namespace tavo
