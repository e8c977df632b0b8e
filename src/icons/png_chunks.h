#pragma once
// The chunks of a PNG stream that its pixels are made from, found by a bounded walk over its
// bytes (png_pixels.h decodes them).
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace tavo {

using PngBytes = std::span<const std::uint8_t>;

// The image header's fields.
struct PngHeader {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint8_t depth = 0;      // bits a sample
    std::uint8_t colour = 0;     // colour type: 0 grey, 2 RGB, 3 palette, 4 grey+alpha, 6 RGBA
    std::uint8_t interlace = 0;  // 0 none, 1 Adam7
};

// Views into the stream: the header, the palette and transparency chunks' data (empty when
// absent) and the data of every IDAT chunk in order.
struct PngChunks {
    PngHeader header;
    PngBytes palette;
    PngBytes transparency;
    std::vector<PngBytes> data;
};

// Whether the bytes begin with the eight bytes every PNG stream begins with.
bool startsAsPng(PngBytes bytes);

// The signature, then IHDR (13 bytes of a valid combination of depth and colour type,
// compression and filter method 0, interlace 0 or 1), then chunks up to IEND, each length
// within the bytes and below 2^31. PLTE at most once and before the data, tRNS after PLTE and
// before the data, the IDAT chunks one run; an unknown critical chunk (its first letter a
// capital) is refused, ancillary ones are stepped over. The CRC of every chunk kept is checked,
// those stepped over are not read. Nothing when any of it fails, or there are no data.
std::optional<PngChunks> pngChunks(PngBytes png);

}  // namespace tavo
