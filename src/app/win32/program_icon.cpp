#include "app/win32/program_icon.h"

#include <cstdint>

#include "generated/builtin_pictures.h"
#include "platform/win32/handles.h"

namespace tavo {
namespace {

std::uint32_t u32At(std::span<const std::uint8_t> bytes, std::size_t at) {
  if (at + 4 > bytes.size()) return 0;
  return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | std::uint32_t(bytes[at + 3]) << 24;
}

// The image of the first directory entry of an ICO file as an icon of the given size.
HICON iconFromIcoFile(std::span<const std::uint8_t> ico, int size) {
  const std::uint32_t length = u32At(ico, 14), offset = u32At(ico, 18);
  if (ico.size() < 22 || offset > ico.size() || length > ico.size() - offset) return nullptr;
  return CreateIconFromResourceEx(const_cast<PBYTE>(ico.data() + offset), length, TRUE,
                                  0x00030000, size, size, LR_DEFAULTCOLOR);
}

}  // namespace

HICON programIcon(int size) {
  static IconHandle small(iconFromIcoFile(ProgramIcon, 16));
  static IconHandle big(iconFromIcoFile(ProgramIcon, 48));
  return size <= 16 ? small.get() : big.get();
}

}  // namespace tavo
