#include "text/colour.h"

namespace tavo {

std::uint32_t ColourArgb(std::uint32_t colourBgr, int alpha, bool alphaGiven) {
  const std::uint32_t a = !alphaGiven || alpha == 255 ? 254 : std::uint32_t(alpha) & 0xFF;
  const std::uint32_t red = colourBgr & 0xFF;
  const std::uint32_t green = colourBgr >> 8 & 0xFF;
  const std::uint32_t blue = colourBgr >> 16 & 0xFF;
  return a << 24 | red << 16 | green << 8 | blue;
}

}  // namespace tavo
