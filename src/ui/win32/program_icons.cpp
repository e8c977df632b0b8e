#include "ui/win32/program_icons.h"

#include <span>

#include "generated/builtin_pictures.h"
#include "ui/win32/scoped_gdi.h"

namespace tavo::win32 {

namespace {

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

struct ProgramIcons {
  UniqueIcon small;
  UniqueIcon big;
};

const ProgramIcons& programIcons() {
  static ProgramIcons icons{UniqueIcon(iconFromIco(ProgramIcon, GetSystemMetrics(SM_CXSMICON))),
                            UniqueIcon(iconFromIco(ProgramIcon, GetSystemMetrics(SM_CXICON)))};
  return icons;
}

}  // namespace

void setProgramIcons(HWND window) {
  const ProgramIcons& icons = programIcons();
  if (icons.small) SendMessageW(window, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icons.small.get()));
  if (icons.big) SendMessageW(window, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icons.big.get()));
}

std::uint32_t bgrToRgb(std::uint32_t bgr) {
  return (bgr & 0xFF) << 16 | (bgr & 0xFF00) | ((bgr >> 16) & 0xFF);
}

}  // namespace tavo::win32
