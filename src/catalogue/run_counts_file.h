#pragma once
// The file the run counts are kept in, "tavo-runs.txt": UTF-8 text, so it can be read and
// edited in Notepad. The first line names the format and its version, "TavoRuns 1"; then one
// line for each entry, three fields divided by a tab:
//
//   count<TAB>last run<TAB>category folder\shortcut file name
//   2.5<TAB>1797000000<TAB>常用\微信.lnk
//
// count is the decaying count as of the last run (a decimal number, see run_counts.h), last
// run is in seconds since 1970-01-01 UTC. Lines end in LF (CR LF is read too).
//
// The file is never trusted: it is read as far as it is sound. A line that is not three sound
// fields (a count above 0 and at most MaxStoredRunCount, a time from 1970 to 9999, a name in
// one of the four category folders ending in ".lnk" that could name a file there) is skipped
// alone; a last run in the future is read as now; lines past MaxRunCounts and lines longer
// than MaxRunLine are not read; a later line for the same entry replaces an earlier one. A
// file whose first line is not this format's is read as no counts.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "catalogue/run_counts.h"

namespace tavo {

inline constexpr std::string_view RunCountsFileName = "tavo-runs.txt";
inline constexpr std::string_view RunCountsHeader = "TavoRuns 1";
inline constexpr double MaxStoredRunCount = 1e7;
inline constexpr std::size_t MaxRunLine = 2048;
// No sound file of MaxRunCounts lines comes near this; a larger one is not read.
inline constexpr std::size_t MaxRunCountsFileBytes = 2u << 20;

std::string runCountsText(const RunCounts& counts);

// The sound lines of bytes; now is the time the counts are read at.
RunCounts readRunCounts(std::string_view bytes, std::int64_t now);

}  // namespace tavo
