#pragma once
// The Adler-32 checksum a zlib stream ends with.
#include <cstdint>
#include <span>

namespace tavo {

// The Adler-32 of the bytes: the sum of the bytes plus one, and the sum of those sums, each
// modulo 65521.
std::uint32_t adler32(std::span<const std::uint8_t> bytes);

}  // namespace tavo
