#pragma once
// The program's one colour function.
#include <cstdint>

namespace tavo {

// A Windows RGB value 0x00BBGGRR plus an alpha -> 0xAARRGGBB. Without an alpha, or with 255,
// the alpha byte is 254. The alpha counts only with alphaGiven true: ColourArgb(c, 100) alone
// still gives alpha 254. Only the alpha's low byte is used.
std::uint32_t ColourArgb(std::uint32_t colourBgr, int alpha = 255, bool alphaGiven = false);

}  // namespace tavo
