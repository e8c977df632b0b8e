#include "icons/png_chunks.h"

#include <algorithm>
#include <array>

namespace tavo {
namespace {

constexpr std::array<std::uint8_t, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

constexpr std::uint32_t tag(const char (&name)[5]) {
    return static_cast<std::uint32_t>(name[0]) << 24 | static_cast<std::uint32_t>(name[1]) << 16 |
           static_cast<std::uint32_t>(name[2]) << 8 | static_cast<std::uint32_t>(name[3]);
}
constexpr std::uint32_t kHeader = tag("IHDR"), kPalette = tag("PLTE"),
                        kTransparency = tag("tRNS"), kData = tag("IDAT"), kEnd = tag("IEND");

std::uint32_t bigEndian(PngBytes b, std::size_t at) {
    return static_cast<std::uint32_t>(b[at]) << 24 | static_cast<std::uint32_t>(b[at + 1]) << 16 |
           static_cast<std::uint32_t>(b[at + 2]) << 8 | static_cast<std::uint32_t>(b[at + 3]);
}

// The CRC-32 PNG chunks carry (ISO 3309, reflected polynomial 0xEDB88320), eight bytes a step:
// table k gives the CRC of a byte followed by k zero bytes, so the eight lookups of a step are
// independent of each other where a table of single bytes makes each wait for the last.
using CrcTables = std::array<std::array<std::uint32_t, 256>, 8>;
constexpr CrcTables kCrcTables = [] {
    CrcTables tables{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        tables[0][n] = c;
    }
    for (std::size_t k = 1; k < 8; ++k) {
        for (std::size_t n = 0; n < 256; ++n) {
            const std::uint32_t before = tables[k - 1][n];
            tables[k][n] = tables[0][before & 0xFF] ^ (before >> 8);
        }
    }
    return tables;
}();

std::uint32_t crc32(PngBytes bytes) {
    const auto& t = kCrcTables;
    std::uint32_t c = 0xFFFFFFFFu;
    std::size_t at = 0;
    for (; bytes.size() - at >= 8; at += 8) {
        const std::uint8_t* b = &bytes[at];
        const std::uint32_t low = c ^ (std::uint32_t{b[0]} | std::uint32_t{b[1]} << 8 |
                                       std::uint32_t{b[2]} << 16 | std::uint32_t{b[3]} << 24);
        c = t[7][low & 0xFF] ^ t[6][low >> 8 & 0xFF] ^ t[5][low >> 16 & 0xFF] ^ t[4][low >> 24] ^
            t[3][b[4]] ^ t[2][b[5]] ^ t[1][b[6]] ^ t[0][b[7]];
    }
    for (; at < bytes.size(); ++at) c = t[0][(c ^ bytes[at]) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

// One chunk: its type and data, and whether its CRC (over type and data) holds.
struct Chunk {
    std::uint32_t type = 0;
    PngBytes data;
    std::uint32_t crc = 0;
    PngBytes typeAndData;

    bool sound() const {
        return crc32(typeAndData) == crc;
    }
    bool critical() const { return (type & 0x20000000) == 0; }
};

// The chunk at `at`, when its length, type, data and CRC lie within the bytes.
std::optional<Chunk> chunkAt(PngBytes png, std::size_t at) {
    if (png.size() - at < 12) return std::nullopt;
    const std::uint32_t length = bigEndian(png, at);
    if (length > 0x7FFFFFFFu || png.size() - at - 12 < length) return std::nullopt;
    return Chunk{bigEndian(png, at + 4), png.subspan(at + 8, length),
                 bigEndian(png, at + 8 + length), png.subspan(at + 4, 4 + std::size_t{length})};
}

bool validDepth(std::uint8_t colour, std::uint8_t depth) {
    switch (colour) {
        case 0: return depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16;
        case 3: return depth == 1 || depth == 2 || depth == 4 || depth == 8;
        case 2:
        case 4:
        case 6: return depth == 8 || depth == 16;
        default: return false;
    }
}

std::optional<PngHeader> header(const Chunk& chunk) {
    if (chunk.type != kHeader || chunk.data.size() != 13 || !chunk.sound()) return std::nullopt;
    const PngBytes d = chunk.data;
    const PngHeader h{bigEndian(d, 0), bigEndian(d, 4), d[8], d[9], d[12]};
    if (h.width == 0 || h.height == 0 || !validDepth(h.colour, h.depth) || d[10] != 0 ||
        d[11] != 0 || h.interlace > 1) {
        return std::nullopt;
    }
    return h;
}

// Takes one chunk after the header into parts; false when it breaks the order or is damaged.
bool take(const Chunk& chunk, PngChunks& parts, bool& dataEnded) {
    if (chunk.type == kData) {
        if (dataEnded || !chunk.sound()) return false;
        parts.data.push_back(chunk.data);
        return true;
    }
    if (!parts.data.empty()) dataEnded = true;
    if (chunk.type == kPalette) {
        if (dataEnded || !parts.palette.empty() || !parts.transparency.empty() ||
            chunk.data.empty() || chunk.data.size() % 3 != 0 || chunk.data.size() > 3 * 256) {
            return false;
        }
        parts.palette = chunk.data;
        return chunk.sound();
    }
    if (chunk.type == kTransparency) {
        if (dataEnded || !parts.transparency.empty() || chunk.data.empty()) return false;
        parts.transparency = chunk.data;
        return chunk.sound();
    }
    return !chunk.critical();
}

}  // namespace

bool startsAsPng(PngBytes bytes) {
    return bytes.size() >= kSignature.size() &&
           std::equal(kSignature.begin(), kSignature.end(), bytes.begin());
}

std::optional<PngChunks> pngChunks(PngBytes png) {
    if (!startsAsPng(png)) return std::nullopt;
    std::size_t at = kSignature.size();
    std::optional<Chunk> chunk = chunkAt(png, at);
    std::optional<PngHeader> read = chunk ? header(*chunk) : std::nullopt;
    if (!read) return std::nullopt;
    PngChunks parts{*read, {}, {}, {}};
    bool dataEnded = false;
    for (;;) {
        at += 12 + chunk->data.size();
        chunk = chunkAt(png, at);
        if (!chunk) return std::nullopt;  // cut short before IEND
        if (chunk->type == kEnd) break;
        if (chunk->type == kHeader || !take(*chunk, parts, dataEnded)) return std::nullopt;
    }
    if (parts.data.empty()) return std::nullopt;
    return parts;
}

}  // namespace tavo
