// Any bytes through the launcher's PNG decoder, two ways. Most inputs are taken as a stream whose
// chunk CRCs the fuzzer writes right first, so that changes reach past the CRC checks into the
// chunk walk and the inflation. An input whose first byte is 'R' is the parts of a stream: a
// header's 13 bytes, a palette and a transparency chunk each of a length byte's size, and raw
// filtered rows, which the fuzzer compresses into a sound stream, so that the filters, the
// conversions and Adam7 see any rows of any header. Besides faults and hangs, it stops on
// pixels that do not fill the picture, a side past the limit, or a picture from fewer bytes than
// the smallest stream holds.
#include <zlib.h>

#include <algorithm>
#include <cstddef>
#include <span>
#include <cstdint>
#include <vector>

#include "icons/png_pixels.h"
#include "icons/zlib_inflate.h"

namespace {

constexpr std::uint32_t kLargestSide = 256;
constexpr std::uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

std::uint32_t bigEndian(const std::uint8_t* at) {
    return std::uint32_t{at[0]} << 24 | std::uint32_t{at[1]} << 16 | std::uint32_t{at[2]} << 8 |
           at[3];
}
void putBigEndian(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) out[at + i] = static_cast<std::uint8_t>(value >> (24 - 8 * i));
}

// Writes the CRC of every chunk that fits the bytes.
void fixCrcs(std::vector<std::uint8_t>& png) {
    for (std::size_t at = 8; at + 12 <= png.size();) {
        const std::uint32_t length = bigEndian(&png[at]);
        if (length > png.size() - at - 12) break;
        putBigEndian(png, at + 8 + length, static_cast<std::uint32_t>(crc32(0, &png[at + 4], 4 + length)));
        at += 12 + length;
    }
}

void appendChunk(std::vector<std::uint8_t>& png, const char* type, const std::uint8_t* data,
                 std::size_t length) {
    const std::size_t at = png.size();
    png.resize(at + 12 + length);
    putBigEndian(png, at, static_cast<std::uint32_t>(length));
    for (int i = 0; i < 4; ++i) png[at + 4 + i] = static_cast<std::uint8_t>(type[i]);
    for (std::size_t i = 0; i < length; ++i) png[at + 8 + i] = data[i];
}

// A stream built from parts (see above); empty when the input is too short for its header.
// The launcher's inflate against zlib's deflate of the same rows: it gives them back exactly,
// and refuses a buffer one byte short or long.
void checkInflate(std::span<const std::uint8_t> stream, std::span<const std::uint8_t> rows) {
    const std::span<const std::uint8_t> parts[] = {stream};
    std::vector<std::uint8_t> out(rows.size());
    if (!tavo::inflateZlibExactly(parts, out) || !std::equal(out.begin(), out.end(), rows.begin())) {
        __builtin_trap();
    }
    out.push_back(0);
    if (tavo::inflateZlibExactly(parts, out)) __builtin_trap();
    out.resize(rows.empty() ? 0 : rows.size() - 1);
    if (!rows.empty() && tavo::inflateZlibExactly(parts, out)) __builtin_trap();
}

std::vector<std::uint8_t> streamOfParts(const std::uint8_t* data, std::size_t size) {
    if (size < 13) return {};
    std::vector<std::uint8_t> png(kSignature, kSignature + 8);
    std::uint8_t header[13];
    for (int i = 0; i < 13; ++i) header[i] = data[i];
    header[0] = header[1] = header[4] = header[5] = 0;  // sides below 65,536 only
    appendChunk(png, "IHDR", header, 13);
    std::size_t at = 13;
    for (const char* type : {"PLTE", "tRNS"}) {
        if (at >= size) break;
        const std::size_t length = std::min<std::size_t>(data[at] * 3 / 2, size - at - 1);
        if (length > 0) appendChunk(png, type, data + at + 1, length);
        at += 1 + length;
    }
    std::vector<std::uint8_t> compressed(compressBound(static_cast<uLong>(size - at)));
    uLongf length = static_cast<uLongf>(compressed.size());
    // Every level: 0 makes stored blocks, the others fixed and dynamic codes.
    const int level = static_cast<int>(size % 10);
    if (compress2(compressed.data(), &length, data + at, static_cast<uLong>(size - at), level) !=
        Z_OK) {
        return {};
    }
    checkInflate({compressed.data(), length}, {data + at, size - at});
    appendChunk(png, "IDAT", compressed.data(), length);
    appendChunk(png, "IEND", nullptr, 0);
    fixCrcs(png);
    return png;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::uint8_t> png;
    if (size > 0 && data[0] == 'R') {
        png = streamOfParts(data + 1, size - 1);
    } else {
        png.assign(data, data + size);
        fixCrcs(png);
    }
    const auto pixels = tavo::pngPixels(png, kLargestSide);
    if (!pixels) return 0;
    if (pixels->width < 1 || pixels->height < 1 || pixels->width > int{kLargestSide} ||
        pixels->height > int{kLargestSide} ||
        pixels->bgra.size() != std::size_t{4} * pixels->width * pixels->height) {
        __builtin_trap();
    }
    if (png.size() < 8 + 25 + 12 + 8 + 12) __builtin_trap();  // signature, IHDR, IDAT, IEND
    return 0;
}
