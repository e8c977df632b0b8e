// Loading a category of 100, 500, 2,000 and 5,000 shortcuts to real executables of the prefix,
// under Wine: the launcher's load (category store, icon grid on a layered 900 x 635 host, icon
// resolver) against the floor any launcher meets for the same folder (list it, read each
// shortcut through the shell-link service, read the first 5 MiB of each target) and against the
// same load with the shell's icons (SHGetFileInfoW); ours on a screen of 144 dpi ("ours144":
// the window at 150%, icon pictures made at the 60 pixels the grid draws them at); and a later
// start's load, with what the launcher keeps between starts ("warm", "warm144"). Split per
// step: shortcut read, icon search, grid append, screen (the window's repaints and layered
// updates); the heap the load adds beyond the icons' decoded pixels; the longest a message to
// the window waited; and the delay before a click on a category button is handled in the
// middle of the 5,000-entry load. Last, the start-up: from the start of tavo.exe's process to
// its window on the screen, against a minimal program that shows a layered window of the same
// size (tavo-minimal-window.exe), started by the same harness in turn.
// Each run is a process of its own; with ROUNDS > 1 each figure keeps its fastest round.
//   scripts/wine-run.sh build/win/bench/category_load/tavo-load-bench.exe
//       [ROUNDS [MAX-ENTRIES [SIDES [TAVO.EXE]]]]
// SIDES: a comma list of floor, ours, shell, ours144, warm, warm144, click, start (default all);
// TAVO.EXE: the launcher to start (default: the build tree's src/app/tavo.exe).
// With TAVO_LOAD_TRACE=1 in the environment each side writes its long waits to the standard
// error, with the long messages and icon searches inside them (message_trace.h).
#include <windows.h>
#include <objbase.h>

#include <cstdio>
#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "app/win32/icon_grid_pictures.h"
#include "first_frame.h"
#include "load_corpus.h"
#include "load_run.h"
#include "platform/win32/handles.h"
#include "platform/win32/wide_text.h"
#include "ui/win32/toolkit.h"

namespace tavo {
namespace {

const CategorySizes kSizes{100, 500, 2000, 5000};

struct SideName {
  LoadSide side;
  const char* name;
};
const SideName kSides[] = {{LoadSide::Floor, "floor"},     {LoadSide::Ours, "ours"},
                           {LoadSide::Shell, "shell"},     {LoadSide::OursClick, "click"},
                           {LoadSide::Ours144, "ours144"}, {LoadSide::Warm, "warm"},
                           {LoadSide::Warm144, "warm144"}};

int runSide(const std::string& name, const std::string& runDirectory, int category,
            const std::string& out) {
  if (!initialiseToolkit()) return 1;
  readBitmapIconsOurselves();  // as tavo.exe decodes the grid's pictures
  for (const SideName& s : kSides) {
    if (name != s.name) continue;
    std::ofstream(out) << describe(runLoad(s.side, runDirectory, category)) << '\n';
    return 0;
  }
  return 1;
}

bool runSideProcess(const char* side, const std::string& runDirectory, int category,
                    LoadFigures& figures) {
  const std::string out = runDirectory + "-" + side + ".txt";
  wchar_t self[MAX_PATH];
  GetModuleFileNameW(nullptr, self, MAX_PATH);
  std::wstring command = L"\"" + std::wstring(self) + L"\" side " + toWide(side) + L" \"" +
                         toWide(runDirectory) + L"\" " + std::to_wstring(category) + L" \"" +
                         toWide(out) + L"\"";
  STARTUPINFOW startup{sizeof startup};
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &startup, &process)) {
    return false;
  }
  KernelHandle processHandle(process.hProcess);
  KernelHandle threadHandle(process.hThread);
  WaitForSingleObject(processHandle.get(), INFINITE);
  std::string line;
  std::ifstream in(out);
  bool ok = std::getline(in, line) && parse(line, figures);
  in.close();
  DeleteFileW(toWide(out).c_str());
  return ok;
}

// A warm side is a later start: its first round follows a start of its own that loads the
// same category unmeasured and leaves what the launcher keeps between starts; every other side
// is a first start, without it.
bool isWarm(const std::string& side) { return side.starts_with("warm"); }

bool bestOf(int rounds, const char* side, const std::string& runDirectory, int category,
            LoadFigures& best) {
  bool any = false;
  for (int round = 0; round < rounds; ++round) {
    LoadFigures figures;
    if (!isWarm(side) || round == 0) forgetKeptEntries(runDirectory);
    if (isWarm(side) && round == 0) runSideProcess(side, runDirectory, category, figures);
    if (!runSideProcess(side, runDirectory, category, figures)) continue;
    if (!any || figures.totalMs < best.totalMs) best = figures;
    any = true;
  }
  return any;
}

void printRow(const char* side, const LoadFigures& f, double floorMs) {
  double n = f.entries > 0 ? f.entries : 1;
  double beyond = (f.heapKiB - f.iconKiB) / n;
  std::printf("%6d %-7s %9.0f %7.2f %6.1fx %6.0f %7.0f %7.0f %7.0f %7.0f %6lld %7.0f %7.1f",
              f.entries, side, f.totalMs, f.totalMs / n, floorMs > 0 ? f.totalMs / floorMs : 0,
              f.listMs, f.readMs, f.iconMs, f.appendMs, f.screenMs, f.presents, f.settleMs,
              f.maxLatencyMs);
  if (std::string(side) == "floor") {
    std::printf("\n");
  } else {
    std::printf(" %8.1f %8.2f %8.2f\n", f.longestScreenMs, f.heapKiB / n, beyond);
  }
}

bool wanted(const std::string& sides, const std::string& side) {
  return sides == "all" || ("," + sides + ",").find("," + side + ",") != std::string::npos;
}

std::string folderOf(const std::string& path) { return path.substr(0, path.rfind('\\')); }

std::string selfPath() {
  wchar_t self[MAX_PATH];
  GetModuleFileNameW(nullptr, self, MAX_PATH);
  return fromWide(self);
}

// tavo.exe, copied into the run directory so that its category folders are the benchmark's,
// and the minimal program, each started `rounds` times in turn; the fastest of each. A first
// start finds none of the files the launcher keeps between starts; a later start follows one
// that ran until it had written them (the icon cache, the start pictures).
void printStartUp(int rounds, const std::string& launcher, const std::string& runDirectory) {
  const std::string copy = runDirectory + "\\tavo.exe";
  const std::string minimal = folderOf(selfPath()) + "\\tavo-minimal-window.exe";
  if (!CopyFileW(toWide(launcher).c_str(), toWide(copy).c_str(), FALSE)) {
    std::printf("\nno start-up figure: could not copy %s\n", launcher.c_str());
    return;
  }
  const std::vector<std::string> kept = {runDirectory + "\\TavoIcons.cache",
                                         runDirectory + "\\TavoStart.cache"};
  const auto forget = [&kept] {
    for (const std::string& file : kept) DeleteFileW(toWide(file).c_str());
  };
  const auto fastest = [](double& best, double figure) {
    if (figure >= 0 && (best < 0 || figure < best)) best = figure;
  };
  const int n = std::max(rounds, 3);
  double first = -1, later = -1, least = -1;
  for (int round = 0; round < n; ++round) {
    forget();
    fastest(first, firstFrameMs(copy, runDirectory));
    fastest(least, firstFrameMs(minimal, folderOf(minimal)));
  }
  forget();
  const bool primed = runUntilFilesExist(copy, runDirectory, kept);
  for (int round = 0; round < n; ++round) {
    fastest(later, firstFrameMs(copy, runDirectory));
    fastest(least, firstFrameMs(minimal, folderOf(minimal)));
  }
  std::printf("\nstart-up, from the process's start to its window on the screen (fastest of %d; "
              "category 1 of %d entries): a minimal layered window %.0f ms; tavo.exe, a first "
              "start %.0f ms (%.2fx), a later start %.0f ms (%.2fx)%s\n",
              n, kSizes[0], least, first, least > 0 ? first / least : 0, later,
              least > 0 ? later / least : 0,
              primed ? "" : " (the kept files were not all written: not a later start)");
  forget();
  DeleteFileW(toWide(copy).c_str());
}

int runAll(int rounds, int maxEntries, const std::string& sides, const std::string& launcher) {
  wchar_t temp[MAX_PATH];
  GetTempPathW(MAX_PATH, temp);
  const std::string runDirectory =
      fromWide(temp) + "tavo-load-bench-" + std::to_string(GetCurrentProcessId());
  if (!prepareRunDirectory(runDirectory, kSizes)) {
    std::printf("could not make the category folders under %s\n", runDirectory.c_str());
    return 1;
  }
  std::printf("shortcuts to %zu programs of the prefix, in %s; %d round(s), best kept\n\n",
              prefixPrograms().size(), runDirectory.c_str(), rounds);
  std::printf("%6s %-7s %9s %7s %7s %6s %7s %7s %7s %7s %6s %7s %7s %8s %8s %8s\n", "items", "side",
              "total ms", "ms/item", "x floor", "list", "read", "icon", "append", "screen",
              "ULWs", "settle", "max wait", "longest", "heap KiB", "beyond");
  for (int k = 1; k <= 4; ++k) {
    if (kSizes[k - 1] > maxEntries) break;
    LoadFigures floor;
    bestOf(rounds, "floor", runDirectory, k, floor);
    printRow("floor", floor, floor.totalMs);
    for (const char* side : {"ours", "shell", "ours144", "warm", "warm144"}) {
      LoadFigures f;
      if (wanted(sides, side) && bestOf(rounds, side, runDirectory, k, f)) {
        printRow(side, f, floor.totalMs);
      }
    }
    std::fflush(stdout);
  }
  if (kSizes[3] <= maxEntries && wanted(sides, "click")) {
    LoadFigures click;
    if (bestOf(1, "click", runDirectory, 4, click)) {
      std::printf("\nclick on category 1 halfway through the %d-entry load: handled after %.1f ms; "
                  "the longest any message waited %.1f ms; the grid then holds %d items "
                  "(category 1 has %d)\n",
                  kSizes[3], click.clickDelayMs, click.maxLatencyMs, click.countAfter, kSizes[0]);
    }
  }
  std::printf("\nms: list, read = the shortcuts through the shell-link service; icon = the icon "
              "search (the floor: reading the heads) without the window messages it handled; "
              "screen = the window's messages (repaints, layered updates); ULWs = layered "
              "updates; settle = after the last append until nothing waits to be painted; "
              "max wait = the longest a message to the window waited; longest = the longest "
              "the window took over one message. heap KiB per item, and "
              "beyond the icons' decoded pixels.\n");
  if (wanted(sides, "start")) printStartUp(rounds, launcher, runDirectory);
  forgetKeptEntries(runDirectory);
  removeRunDirectory(runDirectory);
  return 0;
}

}  // namespace
}  // namespace tavo

int main(int argc, char** argv) {
  // The shell-link service, for writing the folders and for every side's reads.
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  // A side's own run: side NAME RUN-DIRECTORY CATEGORY RESULTS-FILE (paths within the code page).
  if (argc == 6 && std::string(argv[1]) == "side") {
    return tavo::runSide(argv[2], argv[3], std::atoi(argv[4]), argv[5]);
  }
  int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1;
  int maxEntries = argc > 2 ? std::atoi(argv[2]) : 5000;
  const std::string sides = argc > 3 ? argv[3] : "all";
  const std::string launcher =
      argc > 4 ? argv[4]
               : tavo::folderOf(tavo::folderOf(tavo::folderOf(tavo::selfPath()))) +
                     "\\src\\app\\tavo.exe";
  return tavo::runAll(rounds, maxEntries, sides, launcher);
}
