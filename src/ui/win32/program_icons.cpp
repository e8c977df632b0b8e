#include "ui/win32/program_icons.h"

#include <map>
#include <mutex>
#include <span>
#include <utility>

#include "generated/builtin_pictures.h"
#include "ui/win32/scoped_gdi.h"
#include "ui/win32/window_dpi.h"

namespace tavo::win32 {

namespace {

// The resource name the program's icon group has in tavo.exe: the first group is the one
// Explorer and the taskbar show.
constexpr WORD ProgramIconGroup = 1;

std::uint32_t readLe32(std::span<const std::uint8_t> bytes, std::size_t at) {
  if (at + 4 > bytes.size()) return 0;
  return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | std::uint32_t(bytes[at + 3]) << 24;
}

// An icon of the given size from the first image of an ICO file; null when the bytes do not
// hold one.
HICON iconFromIco(std::span<const std::uint8_t> ico, int size) {
  if (ico.size() < 22) return nullptr;
  std::uint32_t length = readLe32(ico, 14);
  std::uint32_t offset = readLe32(ico, 18);
  if (offset > ico.size() || length > ico.size() - offset || length == 0) return nullptr;
  return CreateIconFromResourceEx(const_cast<PBYTE>(ico.data() + offset), length, TRUE, 0x00030000,
                                  size, size, LR_DEFAULTCOLOR);
}

// The group's image nearest the size, chosen and scaled by the system; null when the running
// program has no such group (the toolkit's test programs).
HICON iconFromGroup(int size) {
  return static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(ProgramIconGroup),
                                       IMAGE_ICON, size, size, LR_DEFAULTCOLOR));
}

HICON makeIcon(int side, DisplayScale scale) {
  const int size = scale.toDevice(side);
  if (scale.identity()) return iconFromIco(ProgramIcon, size);
  if (HICON icon = iconFromGroup(size)) return icon;
  return iconFromIco(ProgramIcon, size);
}

}  // namespace

HICON programIcon(int side, DisplayScale scale) {
  // A handful of sides over a run: the two of each window kind at each screen's scale.
  static std::mutex guard;
  static std::map<std::pair<int, int>, UniqueIcon> made;
  std::lock_guard lock(guard);
  UniqueIcon& icon = made[{side, scale.dpi}];
  if (!icon) icon.reset(makeIcon(side, scale));
  return icon.get();
}

// The sides are the system's small and big icon sizes at 96 dpi; asking the system instead would
// give sizes already scaled to its own dpi, which need not be the window's.
void setProgramIcons(HWND window, int bigSide) {
  setProgramIcons(window, bigSide, scaleOfWindow(window));
}

void setProgramIcons(HWND window, int bigSide, DisplayScale scale) {
  if (HICON small = programIcon(16, scale)) {
    SendMessageW(window, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(small));
  }
  if (HICON big = programIcon(bigSide, scale)) {
    SendMessageW(window, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(big));
  }
}

std::uint32_t bgrToRgb(std::uint32_t bgr) {
  return (bgr & 0xFF) << 16 | (bgr & 0xFF00) | ((bgr >> 16) & 0xFF);
}

}  // namespace tavo::win32
