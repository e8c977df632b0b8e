#include "catalogue/run_counts_file.h"

#include <charconv>
#include <cmath>

#include "catalogue/category.h"
#include "catalogue/entry_file_name.h"
#include "text/gb18030.h"
#include "text/gbk_scan.h"

namespace tavo {
namespace {

constexpr std::int64_t LatestTime = 253402300799;  // 9999-12-31 23:59:59 UTC
constexpr std::string_view Utf8Mark = "\xEF\xBB\xBF";

std::string_view nextLine(std::string_view& rest) {
  const std::size_t end = rest.find('\n');
  std::string_view line = rest.substr(0, end);
  rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
}

bool nextField(std::string_view& rest, std::string_view& field) {
  if (rest.data() == nullptr) return false;
  const std::size_t tab = rest.find('\t');
  field = rest.substr(0, tab);
  rest = tab == std::string_view::npos ? std::string_view{} : rest.substr(tab + 1);
  return true;
}

template <typename Number>
bool wholeNumber(std::string_view text, Number& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return !text.empty() && error == std::errc{} && end == text.data() + text.size();
}

bool isCategoryFolderName(std::string_view name) {
  for (int k = 1; k <= CategoryCount; ++k) {
    if (categoryFolderName(k) == name) return true;
  }
  return false;
}

// "常用\微信.lnk": a category folder, and a name that could be a shortcut's file in it.
bool soundKey(std::string_view key) {
  const std::size_t slash = findText(key, "\\");
  if (slash == npos || !isCategoryFolderName(key.substr(0, slash))) return false;
  const std::string_view file = key.substr(slash + 1);
  constexpr std::string_view Lnk = ".lnk";
  if (file.size() <= Lnk.size() ||
      lowerLetters(file.substr(file.size() - Lnk.size())) != Lnk) {
    return false;
  }
  const std::string_view name = file.substr(0, file.size() - Lnk.size());
  return entryNameFault(name, key.substr(0, slash + 1)) == NameFault::None;
}

bool readLine(std::string_view line, std::int64_t now, RunCounts& counts) {
  std::string_view countText, timeText, keyText, rest = line;
  if (!nextField(rest, countText) || !nextField(rest, timeText) || !nextField(rest, keyText) ||
      rest.data() != nullptr) {
    return false;
  }
  RunCount count;
  if (!wholeNumber(countText, count.value) || !std::isfinite(count.value) ||
      !(count.value > 0) || count.value > MaxStoredRunCount) {
    return false;
  }
  if (!wholeNumber(timeText, count.lastRun) || count.lastRun < 0 ||
      count.lastRun > LatestTime) {
    return false;
  }
  if (count.lastRun > now) count.lastRun = now;
  const std::string key = utf8ToGb(keyText);
  if (!soundKey(key)) return false;
  counts.put(key, count, now);
  return true;
}

}  // namespace

std::string runCountsText(const RunCounts& counts) {
  std::string text(RunCountsHeader);
  text += '\n';
  for (const auto& [key, count] : counts.all()) {
    char number[64];
    const auto written = std::to_chars(number, number + sizeof number, count.value);
    text.append(number, written.ptr);
    text += '\t';
    text += std::to_string(count.lastRun);
    text += '\t';
    text += gbToUtf8(key);
    text += '\n';
  }
  return text;
}

RunCounts readRunCounts(std::string_view bytes, std::int64_t now) {
  RunCounts counts;
  if (bytes.size() > MaxRunCountsFileBytes) return counts;
  if (bytes.starts_with(Utf8Mark)) bytes.remove_prefix(Utf8Mark.size());
  if (nextLine(bytes) != RunCountsHeader) return counts;
  std::size_t lines = 0;
  while (!bytes.empty() && lines < MaxRunCounts) {
    const std::string_view line = nextLine(bytes);
    if (line.size() > MaxRunLine || line.empty()) continue;
    ++lines;
    readLine(line, now, counts);
  }
  return counts;
}

}  // namespace tavo
