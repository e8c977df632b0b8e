#pragma once
// The program's one colour function.
#include <cstdint>

namespace tavo {

// A Windows RGB value 0x00BBGGRR plus an alpha -> 0xAARRGGBB. When the alpha is not given
// (alphaGiven false), or is 255, the alpha byte is 254.
std::uint32_t ColourArgb(std::uint32_t colourBgr, int alpha, bool alphaGiven);

// The colour with an alpha (255 still becomes 254).
inline std::uint32_t ColourArgb(std::uint32_t colourBgr, int alpha) {
  return ColourArgb(colourBgr, alpha, true);
}

// The colour without an alpha: alpha 254.
inline std::uint32_t ColourArgb(std::uint32_t colourBgr) { return ColourArgb(colourBgr, 255, false); }

}  // namespace tavo
