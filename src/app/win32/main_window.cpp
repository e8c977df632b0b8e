#include "app/win32/main_window.h"

#include "app/background_choice.h"
#include "app/run_directory.h"
#include "app/tray_text.h"
#include "app/win32/background_picture.h"
#include "app/win32/folder_following.h"
#include "app/win32/icon_grid_entries.h"
#include "app/win32/icon_lookup.h"
#include "app/win32/launcher.h"
#include "app/win32/main_catalogue_view.h"
#include "app/win32/main_layout.h"
#include "app/win32/run_history_file.h"
#include "app/win32/single_copy.h"
#include "app/win32/tray_icon.h"
#include "app/win32/tray_menu.h"
#include "catalogue/settings_file.h"
#include "generated/builtin_pictures.h"
#include "platform/win32/own_files_folder.h"
#include "platform/win32/target_presence.h"
#include "platform/win32/wide_text.h"
#include "platform/win32/whole_file.h"
#include "app/win32/weather_url.h"
#include "status/weather_picture.h"
#include "status/win32/local_clock.h"
#include "status/win32/processor_times.h"
#include "ui/win32/program_icons.h"
#include "ui/win32/window_dpi.h"

namespace tavo {
namespace {

constexpr int WindowX = 50, WindowY = 50, WindowWidth = 900, WindowHeight = 635;
constexpr UINT_PTR StatusTimer = 1;
constexpr UINT StatusTimerPeriodMs = 500;
// Carries a heap-held WeatherPicture from the weather thread in lParam.
constexpr UINT WeatherMessage = WM_APP + 0x57;

Launcher* launcherOf(HWND window) {
  return reinterpret_cast<Launcher*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

// The weather thread hands its picture over by a message to the window; a message that can
// not be posted takes its picture with it.
void startWeather(Launcher& l) {
  HWND window = l.window;
  l.weather = std::make_unique<WeatherFetch>(
      std::string(weatherPageUrl()), weatherPictureFolder(l.state.runDirectory),
      [window](WeatherPicture picture) {
        auto* handed = new WeatherPicture(std::move(picture));
        if (!PostMessageW(window, WeatherMessage, 0, reinterpret_cast<LPARAM>(handed))) {
          delete handed;
        }
      });
}

void placeWeatherPicture(Launcher& l, const WeatherPicture& picture) {
  const int width = l.mainHost.tree().clientSize().width;  // in layout pixels
  const PictureBytes bytes{reinterpret_cast<const std::uint8_t*>(picture.bytes.data()),
                           picture.bytes.size()};
  l.weatherPicture.create(l.window, {width - 190, 12, 100, 100}, bytes);
}

void weatherArrived(Launcher& l, std::unique_ptr<WeatherPicture> picture) {
  if (l.weatherPicture.bound() || l.closing) return;
  if (l.laidOut) {
    placeWeatherPicture(l, *picture);
  } else {
    l.weatherWaiting = std::move(*picture);
  }
}

// Both status lines; a tick before the labels are placed does nothing.
void statusTick(Launcher& l) {
  if (!l.timeLabel().bound() || !l.cpuLabel().bound()) return;
  const StatusLines lines = l.ticker->tick();
  l.timeLabel().setText(lines.time);
  l.cpuLabel().setText(lines.cpu);
}

// Shows the window; once it is on the screen the weather thread starts, whose start and
// network library would otherwise take their time from the first frame.
void showWithWeather(Launcher& l) {
  showMainWindow(l);
  if (l.shown && !l.weather && !l.closing) startWeather(l);
}

// The first steps of the window's set-up, then its layout.
void setUp(Launcher& l) {
  SharedState& s = l.state;
  l.ticker = std::make_unique<StatusTicker>(localDateTime, systemProcessorTimes);
  l.ticker->start();
  SetTimer(l.window, StatusTimer, StatusTimerPeriodMs, nullptr);
  l.tray = std::make_unique<TrayIcon>(l.window);
  auto grid = std::make_unique<IconGridEntries>(l.iconGrid);
  grid->whenPageFilled([&l] { showWithWeather(l); });
  l.gridEntries = std::move(grid);
  l.view = std::make_unique<MainCatalogueView>(l);
  // Where the launcher's own files go is found once for the three of them: each look makes
  // and deletes a probe file.
  const std::string ownFolder = ownFilesFolder(s.runDirectory);
  l.entryCache.open(ownFilePath(ownFolder, kEntryCacheName));
  // The grid's icon pictures are made as large as the grid draws them on the screen, so that
  // they are copied there unresampled: 60 pixels at 150%. At 96 dpi that is below 48, which
  // gives the 48-pixel choice, scaled to 40 as the grid draws it. An icon that is not in the
  // cache shows the window first, so the window never waits for one.
  const IconPictureSize iconSide = [&l] { return l.mainHost.scale().toDevice(GridIconSize); };
  l.store = std::make_unique<CategoryStore>(
      s.runDirectory, s.launcher.currentCategory, l.files, *l.gridEntries,
      makeIconLookup(iconSide), makeIconLoads(iconSide, &l.entryCache, [&l] { showWithWeather(l); }));
  l.store->followTargets({newTargetPresenceCheck,
                          makeMissingTargetIcons(makeIconLookup(iconSide), iconSide)});
  openRunHistory(l, ownFolder);
  l.commands = std::make_unique<CatalogueCommands>(s.launcher, *l.store, l.files, *l.view, l.shell,
                                                   l.runs);

  const std::string settings = readWholeFile(settingsFilePath(s.runDirectory), 1u << 20);
  s.backgroundPath = iniValue(settings, SettingsSection, BackgroundKey);
  l.startPictures.open(readStartPictureFile(ownFilePath(ownFolder, kStartPicturesName)));
  // Bytes that the kept background layer was drawn from decoded then: they are not decoded
  // again before the first frame.
  const KeptLayer* kept = l.startPictures.background();
  s.backgroundPicture = chooseBackground(
      s.backgroundPath, [](std::string_view path) { return readWholeFile(path); },
      [kept](std::string_view bytes) {
        return (kept && UiHost::drawnFrom(kept->key, pictureBytesOf(bytes))) || isPicture(bytes);
      });
  buildMainWindow(l);
  showWithWeather(l);
  l.startPictures.save(l.mainHost);
  l.laidOut = true;
  startFollowingFolders(l);
  if (l.weatherWaiting) {
    placeWeatherPicture(l, *l.weatherWaiting);
    l.weatherWaiting.reset();
  }
}

// Ends the launcher: no tray icon is left behind and the message loop ends with code 0.
void closeProcedure(Launcher& l) {
  if (l.closing) return;
  l.closing = true;
  l.startPictures.save(l.mainHost);  // a window closed before its set-up ended
  if (l.weather) l.weather->cancel();  // the request is dropped, never the thread killed
  KillTimer(l.window, StatusTimer);
  KillTimer(l.window, FolderSettleTimer);
  l.folderWatch.reset();
  if (l.tray) l.tray->remove();
  DestroyWindow(l.window);
  PostQuitMessage(0);
}

// Minimised: hide to the notification area. Any other move or state: no tray icon.
void stateChanged(Launcher& l) {
  if (!l.tray || l.closing) return;
  if (IsIconic(l.window)) {
    if (IsWindowVisible(l.window)) ShowWindow(l.window, SW_HIDE);
    l.tray->show(win32::programIcon(48), trayTooltip(MainWindowText));
  } else {
    l.tray->remove();
  }
}

// Shows the window in front: from the notification area it comes back centred on the primary
// screen, a window already shown stays where it is, and an open dialog of it comes first. A
// request during the set-up only brings it forward: the set-up shows the window itself.
void bringForward(Launcher& l) {
  if (l.closing) return;
  if (l.laidOut && (!IsWindowVisible(l.window) || IsIconic(l.window))) restoreCentred(l.window);
  SetForegroundWindow(GetLastActivePopup(l.window));
}

// A left click on the tray icon brings the window back; a right click opens the icon's menu.
void trayEvent(Launcher& l, int number) {
  if (number == 1) bringForward(l);
  if (number != 3 || l.closing) return;
  // "退出" closes the window as its close button does.
  openTrayMenu(l.window, {[&l] { bringForward(l); },
                          [&l] { PostMessageW(l.window, WM_CLOSE, 0, 0); }});
}

// Hidden, the status lines are not kept: nothing would show them. Just before the window shows
// again they are brought up to date, so its first frame is current, and the timer runs again.
void pauseStatus(Launcher& l) { KillTimer(l.window, StatusTimer); }

void resumeStatus(Launcher& l) {
  if (l.closing || !l.ticker) return;
  statusTick(l);
  SetTimer(l.window, StatusTimer, StatusTimerPeriodMs, nullptr);
}

LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  Launcher* l = launcherOf(window);
  if (l && message == showRequestMessage()) {
    bringForward(*l);
    return 0;
  }
  if (l && message == taskbarCreatedMessage()) {
    if (l->tray) l->tray->areaCreated();
    return 0;
  }
  switch (message) {
    case WM_NCCREATE: {
      l = static_cast<Launcher*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
      l->window = window;
      SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(l));
      break;
    }
    case WM_CREATE:
      // The caption the host draws shows the window's own icon, asked by WM_GETICON, which
      // answers with window icons only, never the class's.
      win32::setProgramIcons(window, 48);
      setUp(*l);
      return 0;
    case WM_MOUSEMOVE:
      l->mainHost.setDraggable(true);
      return 0;
    case WM_WINDOWPOSCHANGING: {
      const auto* place = reinterpret_cast<const WINDOWPOS*>(lParam);
      if (l && (place->flags & SWP_SHOWWINDOW) && !IsWindowVisible(window)) resumeStatus(*l);
      break;
    }
    case WM_WINDOWPOSCHANGED:
      stateChanged(*l);
      if (l && !IsWindowVisible(window)) pauseStatus(*l);
      break;
    case WM_TIMER:
      if (wParam == StatusTimer && l) {
        statusTick(*l);
        return 0;
      }
      if (wParam == FolderSettleTimer && l) {
        folderChangesSettled(*l);
        return 0;
      }
      break;
    case FolderChangedMessage:
      if (l) folderChanged(*l, wParam, lParam);
      return 0;
    case WeatherMessage: {
      std::unique_ptr<WeatherPicture> picture(reinterpret_cast<WeatherPicture*>(lParam));
      if (l) weatherArrived(*l, std::move(picture));
      return 0;
    }
    case WatchFailedMessage:
      if (l) tellWatchFailed(*l, wParam);
      return 0;
    case TrayMessage:
      trayEvent(*l, trayEventNumber(lParam));
      return 0;
    case WM_CLOSE:
    case WM_DESTROY:
      if (l) closeProcedure(*l);
      return 0;
    case WM_NCDESTROY:
      SetWindowLongPtrW(window, GWLP_USERDATA, 0);
      break;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

HWND createMainWindow(HINSTANCE instance, Launcher& launcher) {
  WNDCLASSEXW cls{};
  cls.cbSize = sizeof(cls);
  cls.style = CS_DBLCLKS;  // a double click in the search box selects its text
  cls.lpfnWndProc = windowProc;
  cls.hInstance = instance;
  cls.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
  cls.hIcon = win32::programIcon(48);
  cls.hIconSm = win32::programIcon(16);
  cls.lpszClassName = MainWindowClass;
  if (!RegisterClassExW(&cls) && GetLastError() != ERROR_CLASS_ALREADY_EXISTS) return nullptr;
  // The layout's pixels are 96-dpi pixels: the window is made at the desktop's scale.
  const DisplayScale scale = win32::scaleForNewWindow(nullptr);
  const Point at = scale.toDevice(Point{WindowX, WindowY});
  const Size size = scale.toDevice(Size{WindowWidth, WindowHeight});
  // Made layered, as its host would make it, so that the host has no frame to change.
  return CreateWindowExW(WS_EX_LAYERED, MainWindowClass, toWide(MainWindowText).c_str(),
                         WS_POPUP | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN, at.x, at.y,
                         size.width, size.height, nullptr, nullptr, instance, &launcher);
}

}  // namespace tavo
