// Acts on the launcher's windows and files from inside Wine, for the end-to-end driver:
//   tavo-e2e-helper close TITLE            posts a close request to the window with that title
//   tavo-e2e-helper rect TITLE             prints "x y width height" of its client area on screen
//   tavo-e2e-helper state TITLE            prints "visible minimised" as two 0/1 flags
//   tavo-e2e-helper message TITLE MSG W L  posts a message (numbers in decimal) to the window
//   tavo-e2e-helper shortcut LNK TARGET    writes a shell link to TARGET
//   tavo-e2e-helper target LNK             prints the shell link's target
//   tavo-e2e-helper dpi                    prints the screen's dots per inch
//   tavo-e2e-helper clipboard TEXT N ...   puts each TEXT repeated N times, one after another,
//                                          on the clipboard (longer than a command line may be)
//   tavo-e2e-helper count TITLE            prints how many top-level windows have that title
//   tavo-e2e-helper foreground             prints the title of the foreground window (UTF-8)
//   tavo-e2e-helper tray TITLE             prints 1 when the window's notification-area icon is
//                                          there, else 0
//   tavo-e2e-helper untray TITLE           removes that icon, as a restarting Explorer loses it
//   tavo-e2e-helper broadcast NAME         posts the registered message NAME to every window
//   tavo-e2e-helper runkey lock|unlock     denies (or allows again) writing the user's Run key
//   tavo-e2e-helper list FOLDER            prints the names of FOLDER's *.lnk files, a line each,
//                                          in the order the file system lists them
//   tavo-e2e-helper frames TITLE STEM N MS waits up to 60 s for the window to show, then writes
//                                          what the screen shows of its client area N times, MS
//                                          milliseconds apart, to STEM-0.bmp, STEM-1.bmp, ...
// Exit code 0 on success, 2 when there is no such window or file, 1 on a usage error.
#include <windows.h>
#include <shlobj.h>
#include <shobjidl.h>
#include <sddl.h>
#include <shellapi.h>

#include <aclapi.h>

#include <cstdio>
#include <cstring>
#include <cwchar>
#include <string>

namespace {

int withWindow(const wchar_t* title, int (*action)(HWND, wchar_t**), wchar_t** rest) {
  HWND window = FindWindowW(nullptr, title);
  return window == nullptr ? 2 : action(window, rest);
}

int closeWindow(HWND window, wchar_t**) { return PostMessageW(window, WM_CLOSE, 0, 0) ? 0 : 2; }

int printRect(HWND window, wchar_t**) {
  RECT client{};
  POINT origin{0, 0};
  if (!GetClientRect(window, &client) || !ClientToScreen(window, &origin)) return 2;
  std::printf("%ld %ld %ld %ld\n", origin.x, origin.y, client.right, client.bottom);
  return 0;
}

int printState(HWND window, wchar_t**) {
  std::printf("%d %d\n", IsWindowVisible(window) ? 1 : 0, IsIconic(window) ? 1 : 0);
  return 0;
}

int postMessage(HWND window, wchar_t** rest) {
  const UINT message = static_cast<UINT>(std::wcstoul(rest[0], nullptr, 10));
  const WPARAM w = std::wcstoull(rest[1], nullptr, 10);
  const LPARAM l = static_cast<LPARAM>(std::wcstoll(rest[2], nullptr, 10));
  return PostMessageW(window, message, w, l) ? 0 : 2;
}

int printScreenDpi() {
  HDC screen = GetDC(nullptr);
  if (screen == nullptr) return 2;
  std::printf("%d\n", GetDeviceCaps(screen, LOGPIXELSY));
  ReleaseDC(nullptr, screen);
  return 0;
}

void printUtf8(const wchar_t* text) {
  const int n = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
  std::string utf8(n > 0 ? n - 1 : 0, '\0');
  WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8.data(), n, nullptr, nullptr);
  std::printf("%s\n", utf8.c_str());
}

int countWindows(const wchar_t* title) {
  int count = 0;
  HWND window = nullptr;
  while ((window = FindWindowExW(nullptr, window, nullptr, title)) != nullptr) ++count;
  std::printf("%d\n", count);
  return 0;
}

int printForeground() {
  wchar_t title[256] = {};
  GetWindowTextW(GetForegroundWindow(), title, 256);
  printUtf8(title);
  return 0;
}

// The launcher's one notification-area icon has the id 1; a change that asks for nothing
// succeeds exactly when the icon is there.
NOTIFYICONDATAW launcherIcon(HWND window) {
  NOTIFYICONDATAW data{};
  data.cbSize = sizeof data;
  data.hWnd = window;
  data.uID = 1;
  return data;
}

int printTray(HWND window, wchar_t**) {
  NOTIFYICONDATAW data = launcherIcon(window);
  std::printf("%d\n", Shell_NotifyIconW(NIM_MODIFY, &data) ? 1 : 0);
  return 0;
}

int untray(HWND window, wchar_t**) {
  NOTIFYICONDATAW data = launcherIcon(window);
  return Shell_NotifyIconW(NIM_DELETE, &data) ? 0 : 2;
}

int broadcast(const wchar_t* name) {
  return PostMessageW(HWND_BROADCAST, RegisterWindowMessageW(name), 0, 0) ? 0 : 2;
}

// Locked: a DACL that lets everyone read the Run key but nobody set a value in it.
int runKey(const std::wstring& how) {
  HKEY key = nullptr;
  if (RegCreateKeyExW(HKEY_CURRENT_USER, L"Software\\Microsoft\\Windows\\CurrentVersion\\Run", 0,
                      nullptr, 0, READ_CONTROL | WRITE_DAC, nullptr, &key, nullptr) != ERROR_SUCCESS) {
    return 2;
  }
  const wchar_t* sddl = how == L"lock" ? L"D:P(A;OICI;KR;;;WD)(A;OICI;WD;;;WD)" : L"D:(A;OICI;KA;;;WD)";
  PSECURITY_DESCRIPTOR descriptor = nullptr;
  int result = 2;
  if (ConvertStringSecurityDescriptorToSecurityDescriptorW(sddl, SDDL_REVISION_1, &descriptor,
                                                           nullptr)) {
    result = RegSetKeySecurity(key, DACL_SECURITY_INFORMATION, descriptor) == ERROR_SUCCESS ? 0 : 2;
    LocalFree(descriptor);
  }
  RegCloseKey(key);
  return result;
}

IShellLinkW* newLink() {
  IShellLinkW* link = nullptr;
  CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                   reinterpret_cast<void**>(&link));
  return link;
}

int writeShortcut(const wchar_t* path, const wchar_t* target) {
  IShellLinkW* link = newLink();
  if (link == nullptr) return 2;
  IPersistFile* file = nullptr;
  int result = 2;
  if (SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file)))) {
    link->SetPath(target);
    link->SetShowCmd(SW_SHOW);
    result = SUCCEEDED(file->Save(path, TRUE)) ? 0 : 2;
    file->Release();
  }
  link->Release();
  return result;
}

int printTarget(const wchar_t* path) {
  IShellLinkW* link = newLink();
  if (link == nullptr) return 2;
  IPersistFile* file = nullptr;
  int result = 2;
  if (SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file))) &&
      SUCCEEDED(file->Load(path, STGM_READ))) {
    wchar_t target[MAX_PATH] = {};
    if (link->GetPath(target, MAX_PATH, nullptr, 0) == S_OK) {
      printUtf8(target);
      result = 0;
    }
  }
  if (file != nullptr) file->Release();
  link->Release();
  return result;
}

int setClipboard(int parts, wchar_t** texts) {
  std::wstring text;
  for (int i = 0; i + 1 < parts; i += 2) {
    for (long n = std::wcstol(texts[i + 1], nullptr, 10); n > 0; --n) text += texts[i];
  }
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t));
  if (memory == nullptr) return 2;
  std::memcpy(GlobalLock(memory), text.c_str(), (text.size() + 1) * sizeof(wchar_t));
  GlobalUnlock(memory);
  if (!OpenClipboard(nullptr)) return GlobalFree(memory), 2;
  EmptyClipboard();
  const bool set = SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
  CloseClipboard();
  if (!set) GlobalFree(memory);
  return set ? 0 : 2;
}

int listShortcuts(const wchar_t* folder) {
  WIN32_FIND_DATAW found;
  HANDLE search = FindFirstFileW((std::wstring(folder) + L"\\*.lnk").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return 2;
  do {
    printUtf8(found.cFileName);
  } while (FindNextFileW(search, &found));
  FindClose(search);
  return 0;
}

// A 24-bit bottom-up BMP file of the bitmap.
bool writeBitmapFile(const std::wstring& path, HDC dc, HBITMAP bitmap, int width, int height) {
  BITMAPINFOHEADER info{sizeof info, width, height, 1, 24, BI_RGB};
  const DWORD rowBytes = (static_cast<DWORD>(width) * 3 + 3) & ~3u;
  std::string pixels(static_cast<std::size_t>(rowBytes) * height, '\0');
  if (GetDIBits(dc, bitmap, 0, static_cast<UINT>(height), pixels.data(),
                reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS) != height) {
    return false;
  }
  BITMAPFILEHEADER file{};
  file.bfType = 0x4D42;
  file.bfOffBits = sizeof file + sizeof info;
  file.bfSize = file.bfOffBits + static_cast<DWORD>(pixels.size());
  FILE* out = _wfopen(path.c_str(), L"wb");
  if (out == nullptr) return false;
  const bool written = std::fwrite(&file, sizeof file, 1, out) == 1 &&
                       std::fwrite(&info, sizeof info, 1, out) == 1 &&
                       std::fwrite(pixels.data(), 1, pixels.size(), out) == pixels.size();
  return std::fclose(out) == 0 && written;
}

// The client area as the screen shows it now.
bool captureClient(HWND window, const std::wstring& path) {
  RECT client{};
  POINT origin{0, 0};
  if (!GetClientRect(window, &client) || !ClientToScreen(window, &origin)) return false;
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, client.right, client.bottom);
  HGDIOBJ old = SelectObject(memory, bitmap);
  bool done = BitBlt(memory, 0, 0, client.right, client.bottom, screen, origin.x, origin.y, SRCCOPY);
  SelectObject(memory, old);
  done = done && writeBitmapFile(path, memory, bitmap, client.right, client.bottom);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  return done;
}

// The first moments of a window on the screen: polled every millisecond until it is visible,
// then taken `count` times.
int captureFrames(const wchar_t* title, const wchar_t* stem, const wchar_t* count, const wchar_t* gap) {
  const DWORD begun = GetTickCount();
  HWND window = nullptr;
  while (!((window = FindWindowW(nullptr, title)) && IsWindowVisible(window))) {
    if (GetTickCount() - begun > 60000) return 2;
    Sleep(1);
  }
  const long frames = std::wcstol(count, nullptr, 10);
  const DWORD gapMs = static_cast<DWORD>(std::wcstoul(gap, nullptr, 10));
  for (long k = 0; k < frames; ++k) {
    if (k > 0) Sleep(gapMs);
    if (!captureClient(window, std::wstring(stem) + L"-" + std::to_wstring(k) + L".bmp")) return 2;
  }
  return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  const std::wstring command = argc > 1 ? argv[1] : L"";
  if (argc == 3 && command == L"close") return withWindow(argv[2], closeWindow, nullptr);
  if (argc == 3 && command == L"rect") return withWindow(argv[2], printRect, nullptr);
  if (argc == 3 && command == L"state") return withWindow(argv[2], printState, nullptr);
  if (argc == 6 && command == L"message") return withWindow(argv[2], postMessage, argv + 3);
  if (argc == 4 && command == L"shortcut") return writeShortcut(argv[2], argv[3]);
  if (argc == 3 && command == L"target") return printTarget(argv[2]);
  if (argc == 2 && command == L"dpi") return printScreenDpi();
  if (argc == 3 && command == L"count") return countWindows(argv[2]);
  if (argc == 2 && command == L"foreground") return printForeground();
  if (argc == 3 && command == L"tray") return withWindow(argv[2], printTray, nullptr);
  if (argc == 3 && command == L"untray") return withWindow(argv[2], untray, nullptr);
  if (argc == 3 && command == L"broadcast") return broadcast(argv[2]);
  if (argc == 3 && command == L"runkey") return runKey(argv[2]);
  if (argc >= 4 && argc % 2 == 0 && command == L"clipboard") return setClipboard(argc - 2, argv + 2);
  if (argc == 3 && command == L"list") return listShortcuts(argv[2]);
  if (argc == 6 && command == L"frames") return captureFrames(argv[2], argv[3], argv[4], argv[5]);
  std::fputs("usage: tavo-e2e-helper close|rect|state|message|shortcut|target|dpi|clipboard|count|"
             "foreground|tray|untray|broadcast|runkey|list|frames ...\n", stderr);
  return 1;
}
