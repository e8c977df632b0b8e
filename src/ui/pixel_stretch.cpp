#include "ui/pixel_stretch.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace tavo {
namespace {

bool holds(std::size_t count, Size size) {
  return size.width > 0 && size.height > 0 &&
         count / static_cast<std::size_t>(size.width) >= static_cast<std::size_t>(size.height);
}

// The source column or row under the centre of target position `at` of `count`, for a source
// part starting at `start` of `length`.
int sourceAt(int at, int count, int start, int length) {
  const long long centre = (2LL * at + 1) * length / (2LL * count);
  return start + static_cast<int>(std::min<long long>(centre, length - 1));
}

}  // namespace

void stretchNearest(PixelView source, Rect from, PixelTarget target, Rect to) {
  if (!holds(source.pixels.size(), source.size) || !holds(target.pixels.size(), target.size) ||
      from.empty() || to.empty() || intersection(from, {0, 0, source.size.width,
                                                         source.size.height}) != from) {
    return;
  }
  const Rect drawn = intersection(to, {0, 0, target.size.width, target.size.height});
  if (drawn.empty()) return;
  std::vector<int> columns(static_cast<std::size_t>(drawn.width));
  for (int x = 0; x < drawn.width; ++x) {
    columns[x] = sourceAt(drawn.x + x - to.x, to.width, from.x, from.width);
  }
  for (int y = drawn.y; y < drawn.bottom(); ++y) {
    const int row = sourceAt(y - to.y, to.height, from.y, from.height);
    const auto in = source.pixels.subspan(std::size_t(row) * source.size.width, source.size.width);
    auto out = target.pixels.subspan(std::size_t(y) * target.size.width + drawn.x, drawn.width);
    for (int x = 0; x < drawn.width; ++x) out[x] = in[columns[x]];
  }
}

void clearPixels(PixelTarget target, Rect part) {
  if (!holds(target.pixels.size(), target.size)) return;
  const Rect cleared = intersection(part, {0, 0, target.size.width, target.size.height});
  for (int y = cleared.y; y < cleared.bottom(); ++y) {
    auto row = target.pixels.subspan(std::size_t(y) * target.size.width + cleared.x, cleared.width);
    std::fill(row.begin(), row.end(), 0u);
  }
}

}  // namespace tavo
