// Any bytes through the start pictures file's reader. The input's header is given the magic,
// the version, a small count and the length that fit it, and its check value is set, so that
// inputs reach the context and the pictures instead of stopping at the check. The first input
// byte chooses the count. Besides faults, hangs and unbounded allocation, it stops when the
// pictures the reader took do not come back the same through the writer and the reader again.
#include <cstddef>
#include <cstdint>
#include <string>

#include "formats/check_value.h"
#include "ui/start_pictures_file.h"

namespace {

constexpr char kContext[] = "tavo";

void putAt(std::string& bytes, std::size_t at, std::uint64_t value, int width) {
  for (int k = 0; k < width; ++k) bytes[at + k] = static_cast<char>(value >> (8 * k));
}

bool same(const tavo::KeptPicture& a, const tavo::KeptPicture& b) {
  return a.kind == b.kind && a.key == b.key && a.offset.x == b.offset.x &&
         a.offset.y == b.offset.y && a.size.width == b.size.width &&
         a.size.height == b.size.height && a.colour == b.colour && a.pixels == b.pixels;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const std::uint32_t count = data[0] % 4;
  // Header, the context, the input's own bytes, the check value.
  std::string bytes(24, '\0');
  bytes.replace(0, 8, std::string("TavoStr\x1A", 8));
  putAt(bytes, 8, tavo::kStartPicturesVersion, 4);
  putAt(bytes, 12, count, 4);
  bytes += std::string("\x04\0\0\0", 4) + kContext;
  bytes.append(reinterpret_cast<const char*>(data) + 1, size - 1);
  putAt(bytes, 16, bytes.size() - 24, 8);
  bytes.append(8, '\0');
  putAt(bytes, bytes.size() - 8,
        tavo::checkValue(std::string_view(bytes).substr(0, bytes.size() - 8)), 8);

  const auto read = tavo::readStartPictures(bytes, kContext);
  if (read.empty()) return 0;
  if (read.size() != count) __builtin_trap();
  const auto again = tavo::readStartPictures(
      tavo::writeStartPictures({kContext, read}), kContext);
  if (again.size() != read.size()) __builtin_trap();
  for (std::size_t k = 0; k < read.size(); ++k) {
    if (!same(read[k], again[k])) __builtin_trap();
  }
  return 0;
}
