// Any bytes through the launcher's PNG decoder, three ways. Most inputs are taken as a stream whose
// chunk CRCs the fuzzer writes right first, so that changes reach past the CRC checks into the
// chunk walk and the inflation. An input whose first byte is 'R' is the parts of a stream: a
// header's 13 bytes, a palette and a transparency chunk each of a length byte's size, and raw
// filtered rows, which the fuzzer compresses into a sound stream, so that the filters, the
// conversions and Adam7 see any rows of any header. Besides faults and hangs, it stops on
// pixels that do not fill the picture, a side past the limit, or a picture from fewer bytes than
// the smallest stream holds. An input whose first byte is 'F' is a row's filter byte, its step
// and two rows of any bytes, the row above and the row: the decoder's filter undoing, a pixel at
// a time in vector registers, must give what the textbook byte-by-byte form gives; so must the
// same bytes as a prior row and two rows undone together.
#include <zlib.h>

#include <algorithm>
#include <cstdlib>
#include <cstddef>
#include <span>
#include <cstdint>
#include <vector>

#include "icons/png_pixels.h"
#include "icons/png_unfilter.h"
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

// Undoes a row's filter byte by byte, each predictor as first defined: Paeth forms the estimate
// left + up - up-left and takes the nearest of the three, ties to left, then up.
bool plainUnfilter(std::uint8_t filter, std::uint8_t* row, const std::uint8_t* prior,
                   std::size_t length, std::size_t step) {
    if (filter > 4) return false;
    for (std::size_t i = 0; i < length; ++i) {
        const int a = i >= step ? row[i - step] : 0, b = prior[i], c = i >= step ? prior[i - step] : 0;
        const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
        const int paeth = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
        const int predicted[] = {0, a, b, (a + b) / 2, paeth};
        row[i] = static_cast<std::uint8_t>(row[i] + predicted[filter]);
    }
    return true;
}

void checkUnfilter(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return;
    const std::uint8_t filter = data[0] % 6;  // 5 does not exist
    const int step = 1 + data[1] % 4;
    const std::size_t length = (size - 2) / 2 / step * step;
    const std::vector<std::uint8_t> prior(data + 2, data + 2 + length);
    std::vector<std::uint8_t> ours(data + 2 + length, data + 2 + 2 * length), plain = ours;
    const bool known = tavo::unfilterRow(filter, ours.data(), prior.data(), length, step);
    if (known != plainUnfilter(filter, plain.data(), prior.data(), length, step) ||
        (known && ours != plain)) {
        __builtin_trap();
    }
}

// The same bytes as three rows, the prior and two to undo together, the second under the
// filter data[0] / 6: the same as each undone in turn byte by byte.
void checkUnfilterPair(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return;
    const std::uint8_t filter = data[0] % 6, nextFilter = data[0] / 6 % 6;
    const int step = 1 + data[1] % 4;
    const std::size_t length = (size - 2) / 3 / step * step;
    const std::uint8_t* rows = data + 2;
    const std::vector<std::uint8_t> prior(rows, rows + length);
    std::vector<std::uint8_t> row(rows + length, rows + 2 * length), next(rows + 2 * length, rows + 3 * length);
    std::vector<std::uint8_t> plainRow = row, plainNext = next;
    const bool known = tavo::unfilterRowPair(filter, row.data(), nextFilter, next.data(), prior.data(), length, step);
    const bool plainKnown = plainUnfilter(filter, plainRow.data(), prior.data(), length, step) &&
                            plainUnfilter(nextFilter, plainNext.data(), plainRow.data(), length, step);
    if (known != plainKnown || (known && (row != plainRow || next != plainNext))) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 0 && data[0] == 'F') {
        checkUnfilter(data + 1, size - 1);
        checkUnfilterPair(data + 1, size - 1);
        return 0;
    }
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
