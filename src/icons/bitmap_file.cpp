#include "icons/bitmap_file.h"

#include <string>

#include "text/number_text.h"

namespace tavo {
namespace {

constexpr std::uint32_t kHeaders = 14 + 40;
constexpr std::uint32_t kBitFields = 3;

// Colour-table entries as the format counts them: biClrUsed when it is set (for up to 8 bits
// only when it is below the full table), else a full table of 2^bits below 9 bits, else none.
// Taking a full table for a bitmap that stores fewer colours would put the pixel offset inside
// the pixels and shift the whole picture.
std::uint64_t colourTableEntries(std::uint16_t bits, std::uint32_t coloursUsed) {
    if (bits > 8) return coloursUsed;
    std::uint64_t full = std::uint64_t{1} << bits;
    return coloursUsed != 0 && coloursUsed < full ? coloursUsed : full;
}

std::uint32_t pixelOffset(const ByteReader& dib) {
    std::uint16_t bits = dib.u16(14);
    std::uint64_t offset = kHeaders + 4 * colourTableEntries(bits, dib.u32(32));
    bool masks = dib.u32(16) == kBitFields && (bits == 16 || bits == 32);
    if (masks) offset += 12;
    return static_cast<std::uint32_t>(offset);
}

}  // namespace

Bytes bitmapFile(ByteView dibData) {
    ByteReader dib(dibData);
    std::uint32_t width = dib.u32(4);
    std::uint32_t height = dib.u32(8);
    if (std::uint64_t{height} == 2 * std::uint64_t{width}) height /= 2;

    Bytes out{'B', 'M'};
    appendU32(out, static_cast<std::uint32_t>(dibData.size() + 14));
    std::string reserved = hexToBytes("00000000");
    out.insert(out.end(), reserved.begin(), reserved.end());
    appendU32(out, pixelOffset(dib));
    std::size_t bitmapStart = out.size();
    appendBytes(out, dibData);
    // The height goes back into the bitmap, over whichever of its four bytes exist.
    for (std::size_t i = 0; i < 4 && 8 + i < dibData.size(); ++i) {
        out[bitmapStart + 8 + i] = static_cast<std::uint8_t>(height >> (8 * i));
    }
    return out;
}

}  // namespace tavo
