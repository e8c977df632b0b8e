// Any bytes through the icon cache file's reader. The input's length field and check value are
// set to fit it, so that inputs reach the records instead of stopping at the check. Besides
// faults, hangs and unbounded allocation, it stops when records the reader took do not come
// back the same through the writer and the reader again.
#include <cstddef>
#include <cstdint>
#include <string>

#include "catalogue/entry_cache_file.h"

namespace {

void putU64(std::string& bytes, std::size_t at, std::uint64_t value) {
  for (int k = 0; k < 8; ++k) bytes[at + k] = static_cast<char>(value >> (8 * k));
}

bool same(const tavo::EntryCacheContents& a, const tavo::EntryCacheContents& b) {
  if (a.shortcuts.size() != b.shortcuts.size() || a.pictures.size() != b.pictures.size()) {
    return false;
  }
  for (std::size_t k = 0; k < a.shortcuts.size(); ++k) {
    const auto &x = a.shortcuts[k], &y = b.shortcuts[k];
    if (x.path != y.path || x.stamp != y.stamp || x.target != y.target) return false;
  }
  for (std::size_t k = 0; k < a.pictures.size(); ++k) {
    const auto &x = *a.pictures[k].picture, &y = *b.pictures[k].picture;
    if (x.target != y.target || x.pixels != y.pixels || x.sources != y.sources ||
        x.picture.bytes != y.picture.bytes) {
      return false;
    }
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string bytes(reinterpret_cast<const char*>(data), size);
  if (bytes.size() >= 40) {
    putU64(bytes, 24, bytes.size() - 40);
    putU64(bytes, bytes.size() - 8,
           tavo::entryCacheCheck(std::string_view(bytes).substr(0, bytes.size() - 8)));
  }
  const auto read = tavo::readEntryCache(std::make_shared<const std::string>(bytes));
  if (read.shortcuts.empty() && read.pictures.empty()) return 0;
  const auto again = tavo::readEntryCache(
      std::make_shared<const std::string>(tavo::writeEntryCache(read)));
  // The writer orders by last use; the reader keeps the file's order, which a sound input
  // need not have. Compare after one more write, where both are in the writer's order.
  const auto third = tavo::readEntryCache(
      std::make_shared<const std::string>(tavo::writeEntryCache(again)));
  if (again.shortcuts.size() != read.shortcuts.size() ||
      again.pictures.size() != read.pictures.size() || !same(again, third)) {
    __builtin_trap();
  }
  return 0;
}
