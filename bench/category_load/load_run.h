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
  Ours150,   // the launcher's load with the icon pictures of a screen of 150% (72 pixels)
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

std::string describe(const LoadFigures& f);
bool parse(const std::string& line, LoadFigures& f);

}  // namespace tavo
