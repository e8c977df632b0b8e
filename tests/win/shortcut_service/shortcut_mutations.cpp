#include "shortcut_mutations.h"

#include <algorithm>
#include <iterator>

namespace tavo::testing {
namespace {

void put(std::string& bytes, std::size_t at, std::uint32_t value, int width) {
  for (int i = 0; i < width && at + static_cast<std::size_t>(i) < bytes.size(); ++i) {
    bytes[at + static_cast<std::size_t>(i)] = static_cast<char>(value >> (8 * i) & 0xFF);
  }
}

}  // namespace

ShortcutMutations::ShortcutMutations(std::vector<std::string> originals, std::uint64_t start)
    : originals_(std::move(originals)), state_(start) {}

std::string ShortcutMutations::next() {
  std::string bytes = originals_[state_() % originals_.size()];
  const int changes = 1 + static_cast<int>(state_() % 4);
  for (int i = 0; i < changes && !bytes.empty(); ++i) change(bytes);
  return bytes;
}

// Values at the edges: none, one, the sizes of the link info's headers, the longest path,
// the buffer the service joins paths in, around the file's own size, the top of each width.
void ShortcutMutations::change(std::string& bytes) {
  const std::size_t size = bytes.size();
  const std::uint32_t edges[] = {0, 1, 2, 4, 0x10, 0x14, 0x18, 0x1C, 0x24, 0xFF, 259, 260, 520,
                                 0x314, 0x7FFF, 0xFFFF, 0x7FFFF000, 0x7FFFFFFF, 0x80000000,
                                 0xFFFFFFFF, static_cast<std::uint32_t>(size),
                                 static_cast<std::uint32_t>(size + 1),
                                 static_cast<std::uint32_t>(state_() % (size + 64))};
  const std::size_t at = state_() % size;
  const std::uint32_t edge = edges[state_() % std::size(edges)];
  switch (state_() % 8) {
    case 0: put(bytes, at, edge, 4); break;
    case 1: put(bytes, at & ~std::size_t{3}, edge, 4); break;  // an aligned field
    case 2: put(bytes, at, edge, 2); break;
    case 3: bytes[at] = static_cast<char>(bytes[at] ^ (1 << (state_() % 8))); break;
    case 4: put(bytes, 0x14, static_cast<std::uint32_t>(state_()), 2); break;  // the link's flags
    case 5: bytes.resize(std::max<std::size_t>(0x4C, at)); break;
    case 6: bytes.erase(at, 1 + state_() % 64); break;
    default: {
      const std::string run = bytes.substr(at, 1 + state_() % 64);
      bytes.insert(state_() % size, run);
    }
  }
}

}  // namespace tavo::testing
