#include "formats/check_value.h"

#include <bit>
#include <cstring>

namespace tavo {
namespace {

std::uint64_t loadU64(const char* at) {
  std::uint64_t value = 0;
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(&value, at, 8);
  } else {
    for (int k = 7; k >= 0; --k) value = (value << 8) | static_cast<unsigned char>(at[k]);
  }
  return value;
}

}  // namespace

std::uint64_t checkValue(std::string_view bytes) {
  constexpr std::uint64_t kPrime = 0x9E3779B185EBCA87ull;
  std::uint64_t lanes[4] = {1, 2, 3, 4};
  std::size_t at = 0;
  for (; at + 32 <= bytes.size(); at += 32) {
    for (int lane = 0; lane < 4; ++lane) {
      const std::uint64_t word = loadU64(bytes.data() + at + 8 * lane);
      lanes[lane] = std::rotl(lanes[lane] ^ (word * kPrime), 31) * kPrime;
    }
  }
  std::uint64_t value = bytes.size();
  for (std::uint64_t lane : lanes) value = std::rotl(value ^ lane, 27) * kPrime;
  for (; at < bytes.size(); ++at) {
    value = (value ^ static_cast<unsigned char>(bytes[at])) * kPrime;
  }
  return value ^ (value >> 29);
}

}  // namespace tavo
