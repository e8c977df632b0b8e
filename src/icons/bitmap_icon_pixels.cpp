#include "icons/bitmap_icon_pixels.h"

#include <array>
#include <bit>

#include "icons/byte_reader.h"

namespace tavo {
namespace {

constexpr std::uint32_t kUncompressed = 0, kBitFields = 3;

// One colour of a pixel read through a bit-field mask, widened or narrowed to 8 bits: a field
// of fewer bits repeats its high bits below, as 5-5-5 and 5-6-5 colours are shown.
struct Channel {
    std::uint32_t mask = 0;
    int shift = 0;
    int width = 0;

    explicit Channel(std::uint32_t m)
        : mask(m), shift(m ? std::countr_zero(m) : 0), width(std::popcount(m)) {}

    std::uint8_t of(std::uint32_t value) const {
        if (width == 0) return 0;
        const std::uint32_t field = (value & mask) >> shift;
        if (width >= 8) return static_cast<std::uint8_t>(field >> (width - 8));
        std::uint32_t wide = 0;
        int filled = 0;
        for (; filled < 8; filled += width) wide = wide << width | field;
        return static_cast<std::uint8_t>(wide >> (filled - 8));
    }
};

struct BitmapLayout {
    int width = 0;
    int height = 0;  // without the mask
    int bits = 0;
    std::uint64_t tableAt = 0;
    std::uint32_t tableEntries = 0;
    std::array<Channel, 3> channels{Channel(0), Channel(0), Channel(0)};  // B, G, R
    std::uint64_t coloursAt = 0;
    std::uint64_t colourStride = 0;
    std::uint64_t maskAt = 0;
    std::uint64_t maskStride = 0;
};

std::uint64_t rowStride(int width, int bits) {
    return (static_cast<std::uint64_t>(width) * bits + 31) / 32 * 4;
}

// The colour table holds biClrUsed entries at every depth, at most 256; when biClrUsed is 0, a
// full table below 16 bits and none above. With bit fields, the three masks come first: after
// a 40-byte header, or as the header's own fields when it is larger.
void placeTable(const ByteReader& image, std::uint32_t compression, BitmapLayout& layout) {
    const std::uint32_t headerBytes = image.u32(0);
    const std::uint32_t used = image.u32(32);
    if (used != 0) {
        layout.tableEntries = std::min<std::uint32_t>(used, 256);
    } else if (layout.bits <= 8) {
        layout.tableEntries = 1u << layout.bits;
    }
    layout.tableAt = headerBytes;
    if (compression == kBitFields) {
        layout.channels = {Channel(image.u32(48)), Channel(image.u32(44)), Channel(image.u32(40))};
        layout.tableAt = std::max<std::uint64_t>(headerBytes, 40 + 12);
    } else if (layout.bits == 16) {
        layout.channels = {Channel(0x001F), Channel(0x03E0), Channel(0x7C00)};
    }
}

std::optional<BitmapLayout> layoutOf(const ByteReader& image) {
    const std::uint32_t headerBytes = image.u32(0);
    const auto width = static_cast<std::int32_t>(image.u32(4));
    const auto fullHeight = static_cast<std::int32_t>(image.u32(8));
    const int bits = image.u16(14);
    const std::uint32_t compression = image.u32(16);
    if (headerBytes < 40) return std::nullopt;
    if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32) {
        return std::nullopt;
    }
    // Bit fields of 16 bits are left to the platform, whose drawing of them keeps no mask.
    const bool fields = compression == kBitFields && bits == 32;
    if (compression != kUncompressed && !fields) return std::nullopt;
    if (width < 1 || width > 256 || fullHeight < 2 || fullHeight > 512 || fullHeight % 2 != 0) {
        return std::nullopt;
    }
    BitmapLayout layout{width, fullHeight / 2, bits};
    placeTable(image, compression, layout);
    layout.coloursAt = layout.tableAt + 4ull * layout.tableEntries;
    layout.colourStride = rowStride(width, bits);
    layout.maskAt = layout.coloursAt + layout.colourStride * layout.height;
    layout.maskStride = rowStride(width, 1);
    if (layout.maskAt > image.size()) return std::nullopt;
    return layout;
}

// The colour of pixel x of the stored row that starts at row, as B, G, R, A.
std::array<std::uint8_t, 4> pixelAt(const ByteReader& image, const BitmapLayout& layout,
                                    std::uint64_t row, int x) {
    const auto fromTable = [&](std::uint32_t index) -> std::array<std::uint8_t, 4> {
        if (index >= layout.tableEntries) return {0, 0, 0, 255};
        const std::uint64_t at = layout.tableAt + 4ull * index;
        return {image.u8(at), image.u8(at + 1), image.u8(at + 2), 255};
    };
    const auto fromFields = [&](std::uint32_t v, std::uint8_t alpha) -> std::array<std::uint8_t, 4> {
        const auto& [b, g, r] = layout.channels;
        return {b.of(v), g.of(v), r.of(v), alpha};
    };
    switch (layout.bits) {
        case 1: return fromTable((image.u8(row + x / 8) >> (7 - x % 8)) & 1);
        case 4: return fromTable((image.u8(row + x / 2) >> (x % 2 == 0 ? 4 : 0)) & 0xF);
        case 8: return fromTable(image.u8(row + x));
        case 16: return fromFields(image.u16(row + 2ull * x), 255);
        case 24: {
            const std::uint64_t at = row + 3ull * x;
            return {image.u8(at), image.u8(at + 1), image.u8(at + 2), 255};
        }
        default: {
            const std::uint64_t at = row + 4ull * x;
            if (layout.channels[0].mask != 0) return fromFields(image.u32(at), image.u8(at + 3));
            return {image.u8(at), image.u8(at + 1), image.u8(at + 2), image.u8(at + 3)};
        }
    }
}

bool masked(const ByteReader& image, const BitmapLayout& layout, int storedRow, int x) {
    const std::uint64_t row = layout.maskAt + layout.maskStride * storedRow;
    return (image.u8(row + x / 8) >> (7 - x % 8) & 1) != 0;
}

}  // namespace

std::optional<IconPixels> bitmapIconPixels(std::string_view icon) {
    if (icon.size() < kIconHeaderBytes) return std::nullopt;
    const ByteReader image(ByteView(reinterpret_cast<const std::uint8_t*>(icon.data()) +
                                        kIconHeaderBytes,
                                    icon.size() - kIconHeaderBytes));
    const std::optional<BitmapLayout> layout = layoutOf(image);
    if (!layout) return std::nullopt;
    const int width = layout->width;
    const int height = layout->height;
    IconPixels pixels{width, height, std::vector<std::uint8_t>(4ull * width * height)};
    bool anyAlpha = false;
    const auto storedRow = [height](int y) { return height - 1 - y; };  // kept bottom to top
    for (int y = 0; y < height; ++y) {
        const int stored = storedRow(y);
        const std::uint64_t row = layout->coloursAt + layout->colourStride * stored;
        for (int x = 0; x < width; ++x) {
            std::array<std::uint8_t, 4> colour = pixelAt(image, *layout, row, x);
            if (layout->bits < 32 && masked(image, *layout, stored, x)) colour = {0, 0, 0, 0};
            anyAlpha = anyAlpha || (layout->bits == 32 && colour[3] != 0);
            std::copy(colour.begin(), colour.end(), pixels.bgra.begin() + 4ll * (y * width + x));
        }
    }
    if (layout->bits == 32 && !anyAlpha) {
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const bool clear = masked(image, *layout, storedRow(y), x);
                pixels.bgra[4ull * (y * width + x) + 3] = clear ? 0 : 255;
            }
        }
    }
    return pixels;
}

}  // namespace tavo
