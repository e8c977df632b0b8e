// Any bytes through the checks that guard the platform's readers: the shortcut check and the
// picture measure. Besides faults and hangs, it stops on an answer that cannot be: a shortcut
// passed with fewer bytes than its header, or a picture measured with fewer bytes than the
// shortest header that declares a size.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "formats/picture_size.h"
#include "formats/shell_link_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (tavo::checkShellLink(text) == tavo::ShellLinkFault::None && size < 0x4C) __builtin_trap();
  const auto picture = tavo::measurePicture(std::span<const std::uint8_t>(data, size));
  if (picture && size < 11) __builtin_trap();  // a JPEG's start and frame header up to its width
  return 0;
}
