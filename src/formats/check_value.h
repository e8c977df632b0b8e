#pragma once
// The check value that closes the files the program writes for itself (the icon cache, the
// start pictures): it finds damage (a file cut short, rewritten in part, a disk's bad block),
// not tampering.
#include <cstdint>
#include <string_view>

namespace tavo {

// Four independent multiply-and-rotate lanes over 8-byte little-endian words, so a file of
// tens of megabytes is checked at memory speed. Each step is invertible, so any one changed
// word changes the value.
std::uint64_t checkValue(std::string_view bytes);

}  // namespace tavo
