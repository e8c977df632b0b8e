#pragma once
// One measured load of a category, run in a process of its own so that memory and caches of one
// side do not reach another.
#include <string>

namespace tavo {

enum class LoadSide {
  Floor,     // list the folder, read each shortcut through the shell-link service, read the
             // first 5 MiB of each target into one reused buffer: what any launcher must do
  Ours,      // the launcher's load: category store, icon grid on a layered host, icon resolver
  Shell,     // the same load with the shell's icons (SHGetFileInfoW) instead of the resolver
  OursClick, // the launcher's load, with a click on category button 1 halfway through
  Ours144,   // the launcher's load on a screen of 144 dpi (150%): the window, its surface and
             // the icon pictures at that scale
  Warm,      // a later start's load: with what the launcher keeps between starts
  Warm144,   // the same on a screen of 144 dpi
};

struct LoadFigures {
  int entries = 0;        // items appended (or shortcuts read, for the floor)
  double totalMs = 0;     // from the switch to the last item appended
  double settleMs = 0;    // then until nothing waits to be painted
  double listMs = 0;      // listing the folder
  double readMs = 0;      // reading the shortcuts' targets
  double iconMs = 0;      // the icon search (the floor: reading the heads), without the window
                          // messages it handled
  double appendMs = 0;    // appending to the grid
  double screenMs = 0;    // handling the window's messages: repaints and layered updates
  long long presents = 0; // layered updates of the window
  double longestScreenMs = 0;  // the longest the window took over one of its messages
  double maxLatencyMs = 0;  // the longest a message posted to the window waited to be handled
  double heapKiB = 0;       // heap bytes the load added, KiB
  double iconKiB = 0;       // the decoded icons' own pixels, KiB
  double clickDelayMs = -1; // OursClick: from the click until its handler ran
  int countAfter = 0;       // OursClick: the grid's items at the end (category 1's only)
};

LoadFigures runLoad(LoadSide side, const std::string& runDirectory, int category);

// Removes what the launcher keeps between starts, so that the next load is a first start's.
void forgetKeptEntries(const std::string& runDirectory);

std::string describe(const LoadFigures& f);
bool parse(const std::string& line, LoadFigures& f);

}  // namespace tavo
