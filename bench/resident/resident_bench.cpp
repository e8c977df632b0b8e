// What the launcher costs while it lives on the machine, under Wine, with the real tavo.exe in
// run directories of its own:
//  - processor time of a minute (SECONDS) shown and idle, and of a minute hidden in the
//    notification area (the process's user + system time as Linux counts it);
//  - showing the hidden window by a left click on its notification-area icon, from the click
//    to the window visible (its first frame is drawn before it shows);
//  - the hand-over of a second start from another folder: from starting the second process to
//    the first copy's window visible, and to the second process's end;
//  - the floor of any start: tavo-empty-program.exe (beside this program: a window program
//    built as tavo.exe is, importing kernel32, user32 and the C runtime, that ends at once),
//    copied to a folder of its own and started the same way, in turns with the second starts,
//    so both see the same load. The hand-over less this floor is the part that is tavo.exe's.
// Each timing is taken ROUNDS times; the median and the fastest are printed. A display frame
// (16.7 ms at 60 Hz) beyond the tray click's showing is the target of the hand-over.
//   scripts/wine-run.sh build/win/bench/resident/tavo-resident-bench.exe TAVO.EXE [SECONDS [ROUNDS]]
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

#include "ui/win32/monotonic_clock.h"

namespace {

constexpr UINT TrayMessage = WM_APP + 0x54;  // the launcher's notification-area callback
constexpr wchar_t MainWindowClass[] = L"TavoMainWindow";

double nowMs() { return tavo::win32::monotonicMs(); }

struct Process {
  HANDLE handle = nullptr;
  DWORD id = 0;
  ~Process() {
    if (handle) CloseHandle(handle);
  }
};

bool start(const std::wstring& program, const std::wstring& arguments, const std::wstring& folder,
           Process& process) {
  std::wstring command = L"\"" + program + L"\"" + arguments;
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION info{};
  if (!CreateProcessW(program.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                      folder.empty() ? nullptr : folder.c_str(), &startup, &info)) {
    return false;
  }
  CloseHandle(info.hThread);
  process.handle = info.hProcess;
  process.id = info.dwProcessId;
  return true;
}

HWND mainWindowOf(DWORD processId) {
  HWND window = nullptr;
  while ((window = FindWindowExW(nullptr, window, MainWindowClass, nullptr)) != nullptr) {
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner == processId) return window;
  }
  return nullptr;
}

// Polls every millisecond until the predicate holds; false after timeoutMs.
template <typename Predicate>
bool waitUntil(Predicate predicate, double timeoutMs) {
  const double end = nowMs() + timeoutMs;
  while (!predicate()) {
    if (nowMs() > end) return false;
    Sleep(1);
  }
  return true;
}

// Wine answers GetProcessTimes for other processes with zeros, so the launcher's processor
// time is read from Linux through Wine's Z: drive: /proc/<pid>/stat of the process whose command
// line names the launcher's run folder (the folder name is unique to this bench run).
std::string readAll(const std::wstring& path) {
  HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                            nullptr, OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return {};
  std::string bytes;
  char buffer[4096];
  DWORD got = 0;
  while (bytes.size() < (1u << 20) && ReadFile(file, buffer, sizeof buffer, &got, nullptr) && got > 0) {
    bytes.append(buffer, got);
  }
  CloseHandle(file);
  return bytes;
}

std::wstring statOfProcessNaming(const std::string& marker) {
  WIN32_FIND_DATAW found;
  HANDLE search = FindFirstFileW(L"Z:\\proc\\*", &found);
  if (search == INVALID_HANDLE_VALUE) return {};
  std::wstring stat;
  do {
    const std::wstring name = found.cFileName;
    if (name.find_first_not_of(L"0123456789") != std::wstring::npos) continue;
    if (readAll(L"Z:\\proc\\" + name + L"\\cmdline").find(marker) == std::string::npos) continue;
    stat = L"Z:\\proc\\" + name + L"\\stat";
    break;
  } while (FindNextFileW(search, &found));
  FindClose(search);
  return stat;
}

// utime + stime, the 14th and 15th fields, in clock ticks of 1/100 s.
double processorSeconds(const std::wstring& stat) {
  const std::string text = readAll(stat);
  const std::size_t end = text.rfind(')');
  if (end == std::string::npos) return -1;
  std::vector<std::string> fields;
  std::size_t at = end + 1;
  while (fields.size() < 13) {
    at = text.find_first_not_of(' ', at);
    if (at == std::string::npos) return -1;
    const std::size_t stop = text.find(' ', at);
    fields.push_back(text.substr(at, stop - at));
    at = stop;
  }
  return (std::stod(fields[11]) + std::stod(fields[12])) / 100.0;
}

double processorOver(const std::wstring& stat, int seconds) {
  const double before = processorSeconds(stat);
  Sleep(static_cast<DWORD>(seconds) * 1000);
  return processorSeconds(stat) - before;
}

bool hide(HWND window) {
  PostMessageW(window, WM_SYSCOMMAND, SC_MINIMIZE, 0);
  const bool hidden = waitUntil([window] { return !IsWindowVisible(window); }, 5000);
  // Under Wine without a window manager, hiding a window waits two seconds for a state change
  // that only a window manager makes; a show before that would wait for it too.
  Sleep(2500);
  return hidden;
}

struct Figures {
  std::vector<double> values;
  void add(double v) { values.push_back(v); }
  double median() {
    if (values.empty()) return -1;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
  }
  double fastest() {
    return values.empty() ? -1 : *std::min_element(values.begin(), values.end());
  }
};

void print(const char* what, Figures& f) {
  std::printf("  %-58s median %7.1f ms  fastest %7.1f ms  (%zu)\n", what, f.median(), f.fastest(),
              f.values.size());
}

std::wstring temporaryFolder(const wchar_t* name) {
  wchar_t temp[MAX_PATH];
  GetTempPathW(MAX_PATH, temp);
  std::wstring folder = std::wstring(temp) + L"tavo-resident-bench-" +
                        std::to_wstring(GetCurrentProcessId()) + L"-" + name;
  CreateDirectoryW(folder.c_str(), nullptr);
  return folder;
}

std::wstring besideThisProgram(const wchar_t* name) {
  wchar_t self[MAX_PATH];
  const DWORD length = GetModuleFileNameW(nullptr, self, MAX_PATH);
  std::wstring path(self, length);
  return path.substr(0, path.find_last_of(L'\\') + 1) + name;
}

// The hand-overs of second starts (to the window visible and to their end), in turns with
// starts of the empty program from a folder of its own.
void timeHandOvers(HWND window, const std::wstring& second, const std::wstring& secondFolder,
                   const std::wstring& empty, const std::wstring& emptyFolder, int rounds,
                   Figures& handOver, Figures& secondEnds, Figures& floor) {
  for (int round = 0; round < rounds; ++round) {
    Process again;
    const double started = nowMs();
    if (!start(second, L"", secondFolder, again)) break;
    if (waitUntil([window] { return IsWindowVisible(window) != FALSE; }, 10000)) {
      handOver.add(nowMs() - started);
    }
    if (WaitForSingleObject(again.handle, 10000) == WAIT_OBJECT_0) secondEnds.add(nowMs() - started);
    Sleep(300);
    hide(window);
    Process nothing;
    const double emptyStarted = nowMs();
    if (!start(empty, L"", emptyFolder, nothing)) break;
    if (WaitForSingleObject(nothing.handle, 10000) == WAIT_OBJECT_0) {
      floor.add(nowMs() - emptyStarted);
    }
  }
}

int run(const std::wstring& tavo, int seconds, int rounds) {
  const std::wstring firstFolder = temporaryFolder(L"first");
  const std::wstring secondFolder = temporaryFolder(L"second");
  const std::wstring emptyFolder = temporaryFolder(L"empty");
  const std::wstring first = firstFolder + L"\\tavo.exe", second = secondFolder + L"\\tavo.exe";
  const std::wstring empty = emptyFolder + L"\\tavo-empty-program.exe";
  if (!CopyFileW(tavo.c_str(), first.c_str(), FALSE) ||
      !CopyFileW(tavo.c_str(), second.c_str(), FALSE) ||
      !CopyFileW(besideThisProgram(L"tavo-empty-program.exe").c_str(), empty.c_str(), FALSE)) {
    std::printf("cannot copy %ls or tavo-empty-program.exe\n", tavo.c_str());
    return 1;
  }
  Process launcher;
  if (!start(first, L"", firstFolder, launcher)) return 1;
  HWND window = nullptr;
  if (!waitUntil([&] { return (window = mainWindowOf(launcher.id)) && IsWindowVisible(window); },
                 60000)) {
    std::printf("the launcher's window did not show\n");
    return 1;
  }
  Sleep(4000);  // the layout, the first category and the weather request settle

  const std::string marker = "tavo-resident-bench-" + std::to_string(GetCurrentProcessId()) + "-first";
  const std::wstring stat = statOfProcessNaming(marker);
  if (stat.empty()) {
    std::printf("the launcher's process was not found under Z:\\proc\n");
    return 1;
  }
  std::printf("processor time of the launcher (user + system, from /proc):\n");
  const double shown = processorOver(stat, seconds);
  std::printf("  %d s shown and idle:  %.3f s  (%.2f%% of a core)\n", seconds, shown,
              100.0 * shown / seconds);
  hide(window);
  Sleep(1000);
  const double hidden = processorOver(stat, seconds);
  std::printf("  %d s hidden in the notification area:  %.3f s  (%.2f%% of a core)\n", seconds,
              hidden, 100.0 * hidden / seconds);

  Figures show, handOver, secondEnds, floor;
  for (int round = 0; round < rounds; ++round) {
    const double clicked = nowMs();
    PostMessageW(window, TrayMessage, 1, WM_LBUTTONUP);
    if (waitUntil([window] { return IsWindowVisible(window) != FALSE; }, 10000)) {
      show.add(nowMs() - clicked);
    }
    Sleep(300);
    hide(window);
  }
  timeHandOvers(window, second, secondFolder, empty, emptyFolder, rounds, handOver, secondEnds,
                floor);
  std::printf("\ntimes:\n");
  print("tray click on the hidden launcher -> window visible", show);
  print("second start (another folder) -> first window visible", handOver);
  print("second start -> second process ended", secondEnds);
  print("the empty program (kernel32, user32), start -> end", floor);
  std::printf("  %-58s median %7.1f ms  (target: at most %.1f, the tray click + a frame)\n",
              "tavo.exe's own part: hand-over - the empty program", handOver.median() - floor.median(),
              show.median() + 16.7);
  const bool ownFolder = GetFileAttributesW((secondFolder + L"\\常用").c_str()) ==
                         INVALID_FILE_ATTRIBUTES;
  std::printf("\nthe second starts read no folder of their own: %s\n", ownFolder ? "yes" : "NO");

  PostMessageW(window, WM_CLOSE, 0, 0);
  WaitForSingleObject(launcher.handle, 10000);
  return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc < 2) {
    std::printf("usage: tavo-resident-bench TAVO.EXE [SECONDS [ROUNDS]]\n");
    return 2;
  }
  const int seconds = argc > 2 ? std::max(1, _wtoi(argv[2])) : 60;
  const int rounds = argc > 3 ? std::max(0, _wtoi(argv[3])) : 15;
  return run(argv[1], seconds, rounds);
}
