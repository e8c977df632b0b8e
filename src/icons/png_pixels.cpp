#include "icons/png_pixels.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <vector>

#include "formats/picture_size.h"
#include "icons/png_chunks.h"
#include "icons/png_unfilter.h"
#include "icons/zlib_inflate.h"

namespace tavo {
namespace {

// What the header and the palette chunks make of the samples.
struct Format {
    PngHeader header;
    int bitsPerPixel = 0;
    int filterStep = 0;  // bytes from a byte to the same byte of the pixel before, at least 1
    std::array<std::array<std::uint8_t, 4>, 256> palette{};  // B, G, R, A
    int paletteEntries = 0;
};

int channels(std::uint8_t colour) {
    switch (colour) {
        case 2: return 3;
        case 4: return 2;
        case 6: return 4;
        default: return 1;
    }
}

// The formats read here (png_pixels.h); nothing for the others.
std::optional<Format> formatOf(const PngChunks& parts) {
    const PngHeader& h = parts.header;
    const bool paletted = h.colour == 3;
    if (h.depth == 16 || (paletted && parts.palette.empty()) ||
        (!paletted && !parts.transparency.empty()) ||
        ((h.colour == 0 || h.colour == 4) && !parts.palette.empty())) {
        return std::nullopt;
    }
    Format format{h, channels(h.colour) * h.depth, std::max(1, channels(h.colour) * h.depth / 8)};
    if (!paletted) return format;
    format.paletteEntries = static_cast<int>(parts.palette.size() / 3);
    if (parts.transparency.size() > static_cast<std::size_t>(format.paletteEntries)) {
        return std::nullopt;
    }
    for (int i = 0; i < format.paletteEntries; ++i) {
        const std::uint8_t* rgb = &parts.palette[3 * static_cast<std::size_t>(i)];
        const std::uint8_t alpha =
            static_cast<std::size_t>(i) < parts.transparency.size() ? parts.transparency[i] : 255;
        format.palette[i] = {rgb[2], rgb[1], rgb[0], alpha};
    }
    return format;
}

std::size_t rowBytes(const Format& format, std::uint32_t width) {
    return (std::size_t{width} * format.bitsPerPixel + 7) / 8;
}

// One pass of the picture: every pixel whose column and row are first + step × n.
struct Pass {
    std::uint32_t firstX, firstY, stepX, stepY;
};
constexpr Pass kWhole{0, 0, 1, 1};
constexpr std::array<Pass, 7> kAdam7{{{0, 0, 8, 8},
                                      {4, 0, 8, 8},
                                      {0, 4, 4, 8},
                                      {2, 0, 4, 4},
                                      {0, 2, 2, 4},
                                      {1, 0, 2, 2},
                                      {0, 1, 1, 2}}};

std::uint32_t passSide(std::uint32_t side, std::uint32_t first, std::uint32_t step) {
    return side > first ? (side - first + step - 1) / step : 0;
}
std::uint32_t passWidth(const Format& f, const Pass& p) {
    return passSide(f.header.width, p.firstX, p.stepX);
}
std::uint32_t passHeight(const Format& f, const Pass& p) {
    return passSide(f.header.height, p.firstY, p.stepY);
}

// The bytes of a pass's filtered rows, each with its filter byte; 0 for an empty pass.
std::size_t passBytes(const Format& f, const Pass& p) {
    const std::uint32_t width = passWidth(f, p), height = passHeight(f, p);
    return width == 0 || height == 0 ? 0 : (rowBytes(f, width) + 1) * height;
}

std::span<const Pass> passesOf(const Format& f) {
    if (f.header.interlace == 1) return kAdam7;
    return std::span<const Pass>(&kWhole, 1);
}

// The value of sample x of a row of samples of fewer than 8 bits, the first in the high bits.
std::uint8_t smallSample(const std::uint8_t* row, std::uint32_t x, int depth) {
    const std::size_t bit = std::size_t{x} * depth;
    const int shift = 8 - depth - static_cast<int>(bit % 8);
    return static_cast<std::uint8_t>(row[bit / 8] >> shift & ((1 << depth) - 1));
}

// R, G, B, A pixels to B, G, R, A ones, a pixel a little-endian word, which the compiler does
// four at a time.
void swapRedAndBlue(const std::uint8_t* row, std::uint32_t width, std::uint8_t* out) {
    for (std::uint32_t x = 0; x < width; ++x) {
        std::uint32_t pixel;
        std::memcpy(&pixel, row + 4 * std::size_t{x}, 4);
        const std::uint32_t redBlue = pixel & 0x00FF00FFu;
        pixel = (pixel & 0xFF00FF00u) | redBlue << 16 | redBlue >> 16;
        std::memcpy(out + 4 * std::size_t{x}, &pixel, 4);
    }
}

// Four bytes B, G, R, A to `out` for each pixel of a row, `outStep` bytes apart; false for a
// palette index past the palette.
bool convertRow(const Format& f, const std::uint8_t* row, std::uint32_t width, std::uint8_t* out,
                std::size_t outStep) {
    const int depth = f.header.depth;
    switch (f.header.colour) {
        case 6:
            if (outStep == 4 && std::endian::native == std::endian::little) {
                swapRedAndBlue(row, width, out);
                return true;
            }
            for (std::uint32_t x = 0; x < width; ++x, row += 4, out += outStep) {
                out[0] = row[2], out[1] = row[1], out[2] = row[0], out[3] = row[3];
            }
            return true;
        case 2:
            for (std::uint32_t x = 0; x < width; ++x, row += 3, out += outStep) {
                out[0] = row[2], out[1] = row[1], out[2] = row[0], out[3] = 255;
            }
            return true;
        case 4:
            for (std::uint32_t x = 0; x < width; ++x, row += 2, out += outStep) {
                out[0] = out[1] = out[2] = row[0], out[3] = row[1];
            }
            return true;
        case 0:
            for (std::uint32_t x = 0; x < width; ++x, out += outStep) {
                const std::uint8_t grey =
                    depth == 8 ? row[x]
                               : static_cast<std::uint8_t>(smallSample(row, x, depth) * 255 /
                                                           ((1 << depth) - 1));
                out[0] = out[1] = out[2] = grey, out[3] = 255;
            }
            return true;
        default:
            for (std::uint32_t x = 0; x < width; ++x, out += outStep) {
                const int index = depth == 8 ? row[x] : smallSample(row, x, depth);
                if (index >= f.paletteEntries) return false;
                const auto& entry = f.palette[static_cast<std::size_t>(index)];
                out[0] = entry[0], out[1] = entry[1], out[2] = entry[2], out[3] = entry[3];
            }
            return true;
    }
}

// Undoes the filters of one pass whose rows start at `rows` and puts its pixels in place: two
// rows at a time (unfilterRowPair), the last alone when their count is odd.
bool placePass(const Format& f, const Pass& pass, std::uint8_t* rows, IconPixels& pixels) {
    const std::uint32_t width = passWidth(f, pass), height = passHeight(f, pass);
    if (width == 0 || height == 0) return true;  // an empty pass has no rows, not even filters
    const std::size_t length = rowBytes(f, width);
    const std::vector<std::uint8_t> zeros(length);
    const std::uint8_t* prior = zeros.data();
    const auto row = [&](std::uint32_t y) { return rows + y * (length + 1); };
    for (std::uint32_t y = 0; y < height; y += 2) {
        const bool pair = y + 1 < height;
        const bool undone = pair ? unfilterRowPair(row(y)[0], row(y) + 1, row(y + 1)[0],
                                                   row(y + 1) + 1, prior, length, f.filterStep)
                                 : unfilterRow(row(y)[0], row(y) + 1, prior, length, f.filterStep);
        if (!undone) return false;
        for (std::uint32_t k = y; k < y + (pair ? 2 : 1); ++k) {
            std::uint8_t* out = &pixels.bgra[4 * ((std::size_t{pass.firstY} + k * pass.stepY) *
                                                      f.header.width + pass.firstX)];
            if (!convertRow(f, row(k) + 1, width, out, 4 * std::size_t{pass.stepX})) return false;
        }
        prior = row(y + (pair ? 1 : 0)) + 1;
    }
    return true;
}

}  // namespace

bool pngPixelsInto(std::span<const std::uint8_t> png, std::uint32_t largestSide, IconPixels& out,
                   std::vector<std::uint8_t>& inflated) {
    const std::optional<PngChunks> parts = pngChunks(png);
    if (!parts) return false;
    const PngHeader& h = parts->header;
    if (h.width > largestSide || h.height > largestSide ||
        !pictureSizeAllowed(PictureSize{h.width, h.height})) {
        return false;
    }
    const std::optional<Format> format = formatOf(*parts);
    if (!format) return false;
    std::size_t total = 0;
    for (const Pass& pass : passesOf(*format)) total += passBytes(*format, pass);
    inflated.resize(total);
    if (!inflateZlibExactly(parts->data, inflated)) return false;
    out.width = static_cast<int>(h.width);
    out.height = static_cast<int>(h.height);
    out.bgra.resize(std::size_t{4} * h.width * h.height);
    std::uint8_t* rows = inflated.data();
    for (const Pass& pass : passesOf(*format)) {
        if (!placePass(*format, pass, rows, out)) return false;
        rows += passBytes(*format, pass);
    }
    return true;
}

std::optional<IconPixels> pngPixels(std::span<const std::uint8_t> png, std::uint32_t largestSide) {
    IconPixels pixels;
    std::vector<std::uint8_t> inflated;
    if (!pngPixelsInto(png, largestSide, pixels, inflated)) return std::nullopt;
    return pixels;
}

}  // namespace tavo
