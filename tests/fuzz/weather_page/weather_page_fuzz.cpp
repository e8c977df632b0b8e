// Any bytes as the weather page: cutting today's block, decoding it and choosing a picture.
// Besides faults and hangs, it stops when decoding grows a text beyond its bound: an escape of
// three bytes becomes one, and GB18030 takes at most twice the bytes of UTF-8 (a two-byte
// character may need a four-byte form).
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "status/weather_page.h"
#include "status/weather_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view page(reinterpret_cast<const char*>(data), size);
  if (tavo::percentDecode(page).size() > page.size()) __builtin_trap();
  if (tavo::decodeWeatherText(page).size() > 2 * page.size()) __builtin_trap();
  const std::string block = tavo::todayBlock(page);
  if (block.size() > page.size()) __builtin_trap();
  (void)tavo::weatherPictureOfPage(page);
  return 0;
}
