#include "load_run.h"

#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdio>
#include <memory>
#include <sstream>
#include <thread>
#include <vector>

#include "app/win32/icon_lookup.h"
#include "app/win32/icon_grid_entries.h"
#include "catalogue/category_store.h"
#include "catalogue/known_shortcuts.h"
#include "catalogue/win32/entry_cache.h"
#include "generated/builtin_pictures.h"
#include "platform/win32/handles.h"
#include "platform/win32/shortcut_files.h"
#include "platform/win32/wide_text.h"
#include "message_trace.h"
#include "shell_icon.h"
#include "ui/ui_button.h"
#include "ui/ui_icon_list.h"
#include "ui/win32/monotonic_clock.h"
#include "ui/win32/toolkit.h"
#include "ui/win32/ui_host.h"

namespace tavo {
namespace {

constexpr UINT ProbeMessage = WM_APP + 0x42;
constexpr int ProbePeriodMs = 5;
constexpr std::size_t HeadBytes = 5u << 20;
constexpr wchar_t WindowClass[] = L"TavoLoadBench";

double nowMs() { return win32::monotonicMs(); }

// Busy bytes over every heap of the process.
double heapBytesInUse() {
  std::vector<HANDLE> heaps(GetProcessHeaps(0, nullptr) + 16);
  DWORD count = GetProcessHeaps(static_cast<DWORD>(heaps.size()), heaps.data());
  double total = 0;
  for (DWORD i = 0; i < count && i < heaps.size(); ++i) {
    PROCESS_HEAP_ENTRY entry{};
    HeapLock(heaps[i]);
    while (HeapWalk(heaps[i], &entry)) {
      if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) total += entry.cbData;
    }
    HeapUnlock(heaps[i]);
  }
  return total;
}

// The first 5 MiB of a file into one buffer that every call reuses.
std::size_t readHead(const std::string& path) {
  static std::vector<char> buffer(HeadBytes);
  FileHandle file(CreateFileW(toWide(path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                              OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
  DWORD read = 0;
  if (file) ReadFile(file.get(), buffer.data(), static_cast<DWORD>(buffer.size()), &read, nullptr);
  return read;
}

// The decoded pixels an icon file's image makes (4 bytes a pixel).
double decodedBytes(std::string_view icon) {
  if (icon.size() < 22) return 0;
  auto side = [](unsigned char b) { return b == 0 ? 256 : b; };
  return 4.0 * side(icon[6]) * side(icon[7]);
}

struct Steps {
  double list = 0, read = 0, icon = 0, append = 0, screen = 0, screenInIcon = 0, iconBytes = 0;
  double longestScreen = 0;
  bool inIcon = false;
  MessageTrace* trace = nullptr;
  const UiIconList* grid = nullptr;
};

class TimedFiles : public ShortcutFiles {
 public:
  TimedFiles(Steps& steps, ShortcutFiles& real) : steps_(steps), real_(real) {}
  void createFolder(std::string_view folder) override { real_.createFolder(folder); }
  std::vector<std::string> listShortcuts(std::string_view folder) override {
    double start = nowMs();
    auto names = real_.listShortcuts(folder);
    steps_.list += nowMs() - start;
    return names;
  }
  std::vector<ListedShortcut> listShortcutFiles(std::string_view folder) override {
    double start = nowMs();
    auto files = real_.listShortcutFiles(folder);
    steps_.list += nowMs() - start;
    return files;
  }
  std::string readTarget(std::string_view shortcut) override {
    double start = nowMs();
    auto target = real_.readTarget(shortcut);
    steps_.read += nowMs() - start;
    return target;
  }
  bool writeShortcut(std::string_view s, std::string_view t) override {
    return real_.writeShortcut(s, t);
  }
  bool deleteFile(std::string_view path) override { return real_.deleteFile(path); }
  bool moveFile(std::string_view a, std::string_view b) override { return real_.moveFile(a, b); }
  bool exists(std::string_view path) override { return real_.exists(path); }

 private:
  Steps& steps_;
  ShortcutFiles& real_;
};

class TimedGrid : public EntryGrid {
 public:
  TimedGrid(UiIconList& grid, Steps& steps, std::atomic<int>& appended)
      : real_(grid), steps_(steps), appended_(appended) {}
  void removeAll() override {
    real_.removeAll();
    appended_ = 0;
  }
  void append(std::string_view caption, const IconImage& icon) override {
    appendShared(caption, SharedIcon{nullptr, icon});
  }
  void appendShared(std::string_view caption, const SharedIcon& icon) override {
    double start = nowMs();
    real_.appendShared(caption, icon);
    steps_.append += nowMs() - start;
    steps_.iconBytes += decodedBytes(icon.bytes);
    ++appended_;
  }
  void change(int i, std::string_view c, const IconImage& icon) override {
    real_.change(i, c, icon);
  }
  void rename(int i, std::string_view c) override { real_.rename(i, c); }
  void remove(int i) override { real_.remove(i); }
  void setMissing(int i, bool missing) override { real_.setMissing(i, missing); }
  void rearrange(const std::vector<GridPlace>& places) override { real_.rearrange(places); }

 private:
  IconGridEntries real_;
  Steps& steps_;
  std::atomic<int>& appended_;
};

// What the window's own procedure sees: the probes, posted every few milliseconds from another
// thread with their time of posting, tell how long the window left its messages waiting.
struct Probes {
  std::atomic<bool> stop{false};
  double maxLatency = 0;
  double clickPosted = -1;
  double clickHandled = -1;
  MessageTrace* trace = nullptr;
};
Probes* probes = nullptr;

LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == ProbeMessage && probes) {
    double posted = double(wParam) / 1000.0;
    const double handled = nowMs();
    probes->maxLatency = std::max(probes->maxLatency, handled - posted);
    if (probes->trace) probes->trace->probeHandled(posted, handled);
    return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

// Times everything the host does with the window's messages (repaints, layered updates).
LRESULT CALLBACK timingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                            DWORD_PTR data) {
  if (message == WM_NCDESTROY) RemoveWindowSubclass(window, timingProc, 1);
  if (message == ProbeMessage) return DefSubclassProc(window, message, wParam, lParam);
  auto* steps = reinterpret_cast<Steps*>(data);
  const MessageTrace::Mark mark = steps->trace ? steps->trace->messageStarted() : MessageTrace::Mark{};
  double start = nowMs();
  LRESULT result = DefSubclassProc(window, message, wParam, lParam);
  double spent = nowMs() - start;
  if (steps->trace) steps->trace->messageEnded(mark, message, steps->grid->count());
  steps->screen += spent;
  steps->longestScreen = std::max(steps->longestScreen, spent);
  if (steps->inIcon) steps->screenInIcon += spent;
  return result;
}

// Dispatches until nothing waits to be painted (at most 5 s).
void settle(UiHost& host) {
  double start = nowMs();
  MSG message;
  do {
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
    if (!host.tree().needsPaint()) break;
    MsgWaitForMultipleObjectsEx(0, nullptr, 2, QS_ALLINPUT, 0);
  } while (nowMs() - start < 5000);
}

// The main window's parts that a load touches: a 900 x 635 layered host, the four category
// buttons and the icon grid, placed and styled as the launcher places them.
struct LoadWindow {
  HWND window = nullptr;
  UiHost host;
  std::array<UiButton, 4> buttons;
  UiIconList grid;

  LoadWindow(Steps& steps, int dpi) {
    WNDCLASSEXW cls{sizeof cls};
    cls.lpfnWndProc = windowProc;
    cls.hInstance = GetModuleHandleW(nullptr);
    cls.lpszClassName = WindowClass;
    RegisterClassExW(&cls);
    window = CreateWindowExW(0, WindowClass, L"bench", WS_POPUP | WS_SYSMENU | WS_MINIMIZEBOX,
                             50, 50, 900, 635, nullptr, nullptr, cls.hInstance, nullptr);
    HostOptions options;
    options.background = DefaultBackground;
    options.captionStyle = CaptionDerive | CaptionExtra32 | CaptionExtra64;
    options.opacity = 220;
    options.draggable = false;
    host.bind(window, options);
    for (int k = 1; k <= 4; ++k) {
      UiButton& button = buttons[k - 1];
      button.create(window, {30 + 141 * (k - 1), 50, 126, 32}, 0xD2000000, {}, true);
      button.setText("类别" + std::to_string(k));
      button.setStatePicture(ButtonState::Pointed, ButtonFace);
      button.setOpacity(200);
    }
    grid.create(window, {18, 155, 864, 450},
                {.cell = {80, 80}, .iconGap = 5, .frameStyle = 0});
    grid.setIconSize(40);
    grid.setHighlightColour(0xDC0088FF);
    if (dpi != 96) {
      // What the system sends a per-monitor aware window on a screen of that dpi.
      RECT suggested{50, 50, 50 + MulDiv(900, dpi, 96), 50 + MulDiv(635, dpi, 96)};
      SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(dpi, dpi),
                   reinterpret_cast<LPARAM>(&suggested));
    }
    host.show();
    SetWindowSubclass(window, timingProc, 1, reinterpret_cast<DWORD_PTR>(&steps));
    settle(host);
  }
  ~LoadWindow() { DestroyWindow(window); }

  Point buttonCentre(int k) const {
    Rect r = buttons[k - 1].rect();
    return {r.x + r.width / 2, r.y + r.height / 2};
  }
};

// Posts the probes, and in a click run the click on button 1 once half the entries are in.
void probeThread(HWND window, const std::atomic<int>& appended, int clickAfter, Point click) {
  bool clicked = clickAfter <= 0;
  while (!probes->stop) {
    PostMessageW(window, ProbeMessage, static_cast<WPARAM>(nowMs() * 1000.0), 0);
    if (!clicked && appended >= clickAfter) {
      clicked = true;
      LPARAM at = MAKELPARAM(click.x, click.y);
      probes->clickPosted = nowMs();
      PostMessageW(window, WM_MOUSEMOVE, 0, at);
      PostMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, at);
      PostMessageW(window, WM_LBUTTONUP, 0, at);
    }
    Sleep(ProbePeriodMs);
  }
}

LoadFigures floorLoad(const std::string& runDirectory, int category) {
  Steps steps;
  Win32ShortcutFiles disk;
  TimedFiles files(steps, disk);
  const std::string folder = categoryFolder(runDirectory, category);
  readHead("C:\\windows\\notepad.exe");  // the buffer is made before the clock starts
  LoadFigures f;
  double start = nowMs();
  for (const std::string& name : files.listShortcuts(folder)) {
    const std::string target = files.readTarget(folder + name);
    double head = nowMs();
    readHead(target);
    steps.icon += nowMs() - head;
    ++f.entries;
  }
  f.totalMs = nowMs() - start;
  f.listMs = steps.list;
  f.readMs = steps.read;
  f.iconMs = steps.icon;
  return f;
}

LoadFigures launcherLoad(LoadSide side, const std::string& runDirectory, int category) {
  Steps steps;
  Probes probing;
  probes = &probing;
  std::atomic<int> appended{0};
  const bool at144 = side == LoadSide::Ours144 || side == LoadSide::Warm144;
  LoadWindow w(steps, at144 ? 144 : 96);
  std::int32_t current = 0;
  // As the launcher keeps its files: the shortcuts' targets and the pictures of earlier starts
  // in its cache (a first start's sides remove the file before they run).
  EntryCache cache;
  cache.open(entryCachePath(runDirectory));
  Win32ShortcutFiles disk;
  KnownShortcuts known(disk, cache.known());
  TimedFiles files(steps, side == LoadSide::Shell ? static_cast<ShortcutFiles&>(disk) : known);
  TimedGrid entries(w.grid, steps, appended);
  // As the launcher asks: pictures as large as the grid draws its 40-pixel icons.
  const IconPictureSize iconSide = [&w] { return w.host.scale().toDevice(40); };
  const IconLoads loads = makeIconLoads(iconSide, &cache);
  const auto timedIcon = [&steps](std::string_view target, auto&& lookUp) {
    steps.inIcon = true;
    const double screenBefore = steps.screenInIcon;
    double start = nowMs();
    SharedIcon icon = lookUp();
    const double end = nowMs();
    steps.icon += end - start;
    steps.inIcon = false;
    if (steps.trace) {
      steps.trace->iconSearched(std::string(target), start, end, steps.screenInIcon - screenBefore);
    }
    return icon;
  };
  IconLoads timedLoads = [&] {
    SharedIconLookup lookup = side == LoadSide::Shell
                                  ? SharedIconLookup([](std::string_view target) {
                                      return shareIcon(shellIconOf(target));
                                    })
                                  : loads();
    return SharedIconLookup([lookup, timedIcon](std::string_view target) {
      return timedIcon(target, [&] { return lookup(target); });
    });
  };
  CategoryStore store(runDirectory, current, files, entries, makeIconLookup(iconSide),
                      timedLoads);
  w.buttons[0].bindClick([&] {
    probing.clickHandled = nowMs();
    current = 1;
    store.loadCategory(1);
  });
  // Warm: the shell-link service, the resolver's first reads and the grid's first paint, through
  // a store of their own whose cache is never written, so a first start's side stays one.
  {
    EntryCache scratch;  // not opened: kept for the run only
    KnownShortcuts scratchFiles(disk, scratch.known());
    CategoryStore warmUp(runDirectory, current, scratchFiles, entries, makeIconLookup(iconSide),
                         makeIconLoads(iconSide, &scratch));
    current = 1;
    warmUp.loadCategory(1);
    warmUp.loadCategory(1);
  }
  const int clickAfter =
      side == LoadSide::OursClick
          ? static_cast<int>(files.listShortcuts(categoryFolder(runDirectory, category)).size()) / 2
          : 0;
  w.grid.removeAllItems();
  settle(w.host);
  const double heapBefore = heapBytesInUse();
  steps = {};
  MessageTrace trace(&w.host);
  if (trace.on()) {
    steps.trace = probing.trace = &trace;
    steps.grid = &w.grid;
  }
  const long long presentsBefore = w.host.presents();
  std::thread prober(probeThread, w.window, std::cref(appended), clickAfter, w.buttonCentre(1));
  LoadFigures f;
  double start = nowMs();
  current = category;
  store.loadCategory(category);
  f.totalMs = nowMs() - start;
  f.entries = w.grid.count();
  double settleStart = nowMs();
  settle(w.host);
  f.settleMs = nowMs() - settleStart;
  probing.stop = true;
  prober.join();
  trace.report("load of " + std::to_string(f.entries), start);
  steps.trace = probing.trace = nullptr;
  f.listMs = steps.list;
  f.readMs = steps.read;
  f.iconMs = steps.icon - steps.screenInIcon;
  f.appendMs = steps.append;
  f.screenMs = steps.screen;
  f.presents = w.host.presents() - presentsBefore;
  f.longestScreenMs = steps.longestScreen;
  f.maxLatencyMs = probing.maxLatency;
  f.iconKiB = steps.iconBytes / 1024;
  f.heapKiB = (heapBytesInUse() - heapBefore) / 1024;
  if (probing.clickHandled >= 0) f.clickDelayMs = probing.clickHandled - probing.clickPosted;
  f.countAfter = w.grid.count();
  probes = nullptr;
  return f;
}

}  // namespace

void forgetKeptEntries(const std::string& runDirectory) {
  DeleteFileW(toWide(entryCachePath(runDirectory)).c_str());
}

LoadFigures runLoad(LoadSide side, const std::string& runDirectory, int category) {
  if (side == LoadSide::Floor) return floorLoad(runDirectory, category);
  return launcherLoad(side, runDirectory, category);
}

std::string describe(const LoadFigures& f) {
  std::ostringstream out;
  out << f.entries << ' ' << f.totalMs << ' ' << f.settleMs << ' ' << f.listMs << ' ' << f.readMs
      << ' ' << f.iconMs << ' ' << f.appendMs << ' ' << f.screenMs << ' ' << f.presents << ' '
      << f.maxLatencyMs << ' ' << f.heapKiB << ' ' << f.iconKiB << ' ' << f.clickDelayMs << ' '
      << f.countAfter << ' ' << f.longestScreenMs;
  return out.str();
}

bool parse(const std::string& line, LoadFigures& f) {
  std::istringstream in(line);
  in >> f.entries >> f.totalMs >> f.settleMs >> f.listMs >> f.readMs >> f.iconMs >> f.appendMs >>
      f.screenMs >> f.presents >> f.maxLatencyMs >> f.heapKiB >> f.iconKiB >> f.clickDelayMs >>
      f.countAfter >> f.longestScreenMs;
  return !in.fail();
}

}  // namespace tavo
