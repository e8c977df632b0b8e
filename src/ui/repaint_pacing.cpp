#include "ui/repaint_pacing.h"

#include <algorithm>

namespace tavo {

long long RepaintPacing::delayBeforePaint(long long nowMs, RepaintCause cause) const {
  if (cause == RepaintCause::Input || !everPainted_) return 0;
  return std::max(0LL, nextPaintMs_ - nowMs);
}

void RepaintPacing::painted(long long startMs, long long endMs) {
  const long long took = std::max(0LL, endMs - startMs);
  everPainted_ = true;
  nextPaintMs_ = std::max(startMs + RepaintFrameMs, endMs + took);
}

}  // namespace tavo
