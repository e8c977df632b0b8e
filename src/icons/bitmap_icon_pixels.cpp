#include "icons/bitmap_icon_pixels.h"

#include <array>

#include "icons/byte_reader.h"

namespace tavo {
namespace {

struct BitmapLayout {
    int width = 0;
    int height = 0;  // without the mask
    int bits = 0;
    std::uint64_t tableAt = 0;
    std::uint32_t tableEntries = 0;
    std::uint64_t coloursAt = 0;
    std::uint64_t colourStride = 0;
    std::uint64_t maskAt = 0;
    std::uint64_t maskStride = 0;
};

std::uint64_t rowStride(int width, int bits) {
    return (static_cast<std::uint64_t>(width) * bits + 31) / 32 * 4;
}

std::optional<BitmapLayout> layoutOf(const ByteReader& image) {
    const std::uint32_t headerBytes = image.u32(0);
    const auto width = static_cast<std::int32_t>(image.u32(4));
    const auto fullHeight = static_cast<std::int32_t>(image.u32(8));
    const int bits = image.u16(14);
    if (headerBytes < 40 || image.u32(16) != 0) return std::nullopt;  // compressed
    if (width < 1 || width > 256 || fullHeight < 2 || fullHeight > 512 || fullHeight % 2 != 0) {
        return std::nullopt;
    }
    if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32) {
        return std::nullopt;
    }
    BitmapLayout layout{width, fullHeight / 2, bits};
    layout.tableAt = headerBytes;
    if (bits <= 8) {
        const std::uint32_t used = image.u32(32);
        layout.tableEntries = used == 0 || used > (1u << bits) ? 1u << bits : used;
    }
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
    switch (layout.bits) {
        case 1: return fromTable((image.u8(row + x / 8) >> (7 - x % 8)) & 1);
        case 4: return fromTable((image.u8(row + x / 2) >> (x % 2 == 0 ? 4 : 0)) & 0xF);
        case 8: return fromTable(image.u8(row + x));
        case 16: {
            const std::uint16_t v = image.u16(row + 2ull * x);
            const auto five = [](unsigned c) { return static_cast<std::uint8_t>(c << 3 | c >> 2); };
            return {five(v & 31), five(v >> 5 & 31), five(v >> 10 & 31), 255};
        }
        case 24: {
            const std::uint64_t at = row + 3ull * x;
            return {image.u8(at), image.u8(at + 1), image.u8(at + 2), 255};
        }
        default: {
            const std::uint64_t at = row + 4ull * x;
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
    for (int y = 0; y < height; ++y) {
        const int stored = height - 1 - y;  // rows are kept bottom to top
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
                const bool clear = masked(image, *layout, height - 1 - y, x);
                pixels.bgra[4ull * (y * width + x) + 3] = clear ? 0 : 255;
            }
        }
    }
    return pixels;
}

}  // namespace tavo
