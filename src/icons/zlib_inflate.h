#pragma once
// Inflating a zlib stream (a two-byte header, deflate blocks, an Adler-32 of the output) into a
// buffer whose size is known beforehand, as a PNG image's rows are. Written for the launcher's
// own PNG reading: bounded reads over the input, nothing allocated, and a stream that would make
// more or fewer bytes than the buffer holds, uses a preset dictionary, reaches back before its
// start, or is damaged in any way the format can tell, is refused.
#include <cstdint>
#include <span>

namespace tavo {

// The stream is the concatenation of the parts (a PNG image splits it over its IDAT chunks).
// True when it ends exactly at the end of `out` and of the input, with its checksum.
bool inflateZlibExactly(std::span<const std::span<const std::uint8_t>> parts,
                        std::span<std::uint8_t> out);

}  // namespace tavo
