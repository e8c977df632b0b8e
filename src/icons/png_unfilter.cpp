#include "icons/png_unfilter.h"

#include <cstdlib>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tavo {
namespace {

// The Paeth predictor: of left, up and up-left the one nearest to left + up - up-left, ties
// going to left, then up. The distances without forming the estimate, and two choices in
// place of three tests, as it is computed for every byte of most rows.
std::uint8_t paeth(int left, int up, int upLeft) {
    const int fromUp = up - upLeft, fromLeft = left - upLeft;
    int nearest = std::abs(fromUp), chosen = left;
    if (const int toUp = std::abs(fromLeft); toUp < nearest) nearest = toUp, chosen = up;
    if (std::abs(fromUp + fromLeft) < nearest) chosen = upLeft;
    return static_cast<std::uint8_t>(chosen);
}

// Byte by byte, for any step.
bool unfilterBytes(std::uint8_t filter, std::uint8_t* row, const std::uint8_t* prior,
                   std::size_t length, std::size_t s) {
    switch (filter) {
        case 0: return true;
        case 1:
            for (std::size_t i = s; i < length; ++i) row[i] += row[i - s];
            return true;
        case 2:
            for (std::size_t i = 0; i < length; ++i) row[i] += prior[i];
            return true;
        case 3:
            for (std::size_t i = 0; i < length; ++i) {
                const int left = i >= s ? row[i - s] : 0;
                row[i] += static_cast<std::uint8_t>((left + prior[i]) / 2);
            }
            return true;
        case 4:
            for (std::size_t i = 0; i < length; ++i) {
                const bool first = i < s;
                row[i] += paeth(first ? 0 : row[i - s], prior[i], first ? 0 : prior[i - s]);
            }
            return true;
        default: return false;
    }
}

#if defined(__SSE2__)
// A pixel of `Step` bytes in the low bytes of a register, and back; the other bytes are zero
// when read and not written.
template <std::size_t Step>
__m128i loadPixel(const std::uint8_t* at) {
    std::uint32_t word = 0;
    std::memcpy(&word, at, Step);
    return _mm_cvtsi32_si128(static_cast<int>(word));
}
template <std::size_t Step>
void storePixel(std::uint8_t* at, __m128i pixel) {
    const std::uint32_t word = static_cast<std::uint32_t>(_mm_cvtsi128_si32(pixel));
    std::memcpy(at, &word, Step);
}

// Up has no dependence along the row: 16 bytes at a time.
void unfilterUp(std::uint8_t* row, const std::uint8_t* prior, std::size_t length) {
    std::size_t i = 0;
    for (; i + 16 <= length; i += 16) {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + i));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(prior + i));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(row + i), _mm_add_epi8(x, b));
    }
    for (; i < length; ++i) row[i] += prior[i];
}

// Sub, Average and Paeth depend on the pixel to the left: a pixel at a time, all its bytes in
// one register. Paeth in 16-bit lanes, its choices made by masks.
template <std::size_t Step>
void unfilterSub(std::uint8_t* row, std::size_t length) {
    __m128i left = _mm_setzero_si128();
    for (std::size_t i = 0; i < length; i += Step) {
        left = _mm_add_epi8(loadPixel<Step>(row + i), left);
        storePixel<Step>(row + i, left);
    }
}

template <std::size_t Step>
void unfilterAverage(std::uint8_t* row, const std::uint8_t* prior, std::size_t length) {
    const __m128i ones = _mm_set1_epi8(1);
    __m128i left = _mm_setzero_si128();
    for (std::size_t i = 0; i < length; i += Step) {
        const __m128i up = loadPixel<Step>(prior + i);
        // _mm_avg_epu8 rounds up; the filter rounds down.
        const __m128i mean = _mm_sub_epi8(_mm_avg_epu8(left, up),
                                          _mm_and_si128(_mm_xor_si128(left, up), ones));
        left = _mm_add_epi8(loadPixel<Step>(row + i), mean);
        storePixel<Step>(row + i, left);
    }
}

// What Paeth needs of a pixel that does not wait on left, in 16-bit lanes. The estimate is
// left + up − up-left; its distance from left is |up − up-left|, `toLeft`. Up is nearer it than
// left when left lies strictly within up-left ± toLeft; up-left is nearer it than left when left
// lies strictly within mirror ± toLeft, the mirror being 2 × up-left − up; and up-left is nearer
// it than up when left is nearer the mirror than up-left: above their midpoint when the mirror
// is above up-left, below it when below (a test of left's lanes flipped against the midpoint's
// flipped). When the two meet, up is as far as left and up-left are, and left is taken whatever
// that test says. The candidates come with the filtered byte x added, by byte adds that keep
// the high bytes zero.
struct PaethAside {
    __m128i upLo, upHi;          // up is nearer than left inside these
    __m128i upLeftLo, upLeftHi;  // up-left is nearer than left inside these
    __m128i flip, split;         // up-left is nearer than up where left ^ flip > split
    __m128i x, xUp, xUpLeft;
};

PaethAside paethAside(__m128i x, __m128i up, __m128i upLeft) {
    const __m128i toLeft = _mm_sub_epi16(_mm_max_epi16(up, upLeft), _mm_min_epi16(up, upLeft));
    const __m128i mirror = _mm_sub_epi16(_mm_add_epi16(upLeft, upLeft), up);
    const __m128i sum = _mm_add_epi16(upLeft, mirror);
    const __m128i above = _mm_cmpgt_epi16(mirror, upLeft);
    const __m128i below = _mm_cmpgt_epi16(upLeft, mirror);
    // Above: left > floor(sum / 2). Below: left < ceil(sum / 2), that is ~left > ~ceil(sum / 2).
    const __m128i floorHalf = _mm_srai_epi16(sum, 1);
    const __m128i ceilHalf = _mm_srai_epi16(_mm_add_epi16(sum, _mm_set1_epi16(1)), 1);
    const __m128i split = _mm_xor_si128(
        _mm_or_si128(_mm_and_si128(above, floorHalf), _mm_andnot_si128(above, ceilHalf)), below);
    return {_mm_sub_epi16(upLeft, toLeft), _mm_add_epi16(upLeft, toLeft),
            _mm_sub_epi16(mirror, toLeft), _mm_add_epi16(mirror, toLeft),
            below, split, x, _mm_add_epi8(x, up), _mm_add_epi8(x, upLeft)};
}

// The pixel from left: each test two compares at most, then the choice of three.
__m128i paethPixel(__m128i left, const PaethAside& p) {
    const __m128i upNearer = _mm_and_si128(_mm_cmpgt_epi16(left, p.upLo), _mm_cmpgt_epi16(p.upHi, left));
    const __m128i upLeftNearer =
        _mm_and_si128(_mm_cmpgt_epi16(left, p.upLeftLo), _mm_cmpgt_epi16(p.upLeftHi, left));
    const __m128i upLeftBeatsUp = _mm_cmpgt_epi16(_mm_xor_si128(left, p.flip), p.split);
    const __m128i xLeft = _mm_add_epi8(p.x, left);
    // Up when it is nearer than left and up-left is not nearer than up; up-left when nearer
    // than left and than up; else left.
    const __m128i takeUp = _mm_andnot_si128(upLeftBeatsUp, upNearer);
    const __m128i takeUpLeft = _mm_and_si128(upLeftBeatsUp, upLeftNearer);
    return _mm_or_si128(
        _mm_or_si128(_mm_and_si128(takeUp, p.xUp), _mm_and_si128(takeUpLeft, p.xUpLeft)),
        _mm_andnot_si128(_mm_or_si128(upNearer, upLeftNearer), xLeft));
}

// Each pixel waits on the one to its left: all that does not need left is worked out aside,
// so that left goes through six steps to the next pixel.
template <std::size_t Step>
void unfilterPaeth(std::uint8_t* row, const std::uint8_t* prior, std::size_t length) {
    const __m128i zero = _mm_setzero_si128();
    __m128i left = zero, upLeft = zero;  // 16-bit lanes
    for (std::size_t i = 0; i < length; i += Step) {
        const __m128i up = _mm_unpacklo_epi8(loadPixel<Step>(prior + i), zero);
        const __m128i x = _mm_unpacklo_epi8(loadPixel<Step>(row + i), zero);
        left = paethPixel(left, paethAside(x, up, upLeft));
        storePixel<Step>(row + i, _mm_packus_epi16(left, left));
        upLeft = up;
    }
}

// Two Paeth rows of 4-byte pixels side by side: the first row's pixel i in the low half of the
// registers, the second row's pixel i − 2 in the high half, whose up and up-left the first row
// finished two and three pixels before. Each pass through the six steps from left to left then
// makes a pixel of each row.
void unfilterPaethPair(std::uint8_t* row, std::uint8_t* next, const std::uint8_t* prior,
                       std::size_t length) {
    const std::size_t pixels = length / 4;
    const __m128i zero = _mm_setzero_si128();
    const auto wide = [&](const std::uint8_t* at) { return _mm_unpacklo_epi8(loadPixel<4>(at), zero); };
    const auto both = [&](const std::uint8_t* low, const std::uint8_t* high) {
        return _mm_unpacklo_epi64(wide(low), wide(high));
    };
    // The first row's first two pixels alone (the high half stays zero: left for the second
    // row's first pixel).
    __m128i left = zero, upLeft = zero;
    for (std::size_t i = 0; i < 2; ++i) {
        const __m128i up = wide(prior + 4 * i);
        left = paethPixel(left, paethAside(wide(row + 4 * i), up, upLeft));
        storePixel<4>(row + 4 * i, _mm_packus_epi16(left, left));
        upLeft = up;
    }
    for (std::size_t i = 2; i < pixels; ++i) {
        const std::size_t j = i - 2;
        const __m128i up = both(prior + 4 * i, row + 4 * j);
        left = paethPixel(left, paethAside(both(row + 4 * i, next + 4 * j), up, upLeft));
        const __m128i packed = _mm_packus_epi16(left, left);
        storePixel<4>(row + 4 * i, packed);
        storePixel<4>(next + 4 * j, _mm_srli_si128(packed, 4));
        upLeft = up;
    }
    // The second row's last two pixels alone.
    left = _mm_unpackhi_epi64(left, zero);
    upLeft = _mm_unpackhi_epi64(upLeft, zero);
    for (std::size_t j = pixels - 2; j < pixels; ++j) {
        const __m128i up = wide(row + 4 * j);
        left = paethPixel(left, paethAside(wide(next + 4 * j), up, upLeft));
        storePixel<4>(next + 4 * j, _mm_packus_epi16(left, left));
        upLeft = up;
    }
}

// Rows of whole pixels of 2 to 4 bytes.
template <std::size_t Step>
bool unfilterPixels(std::uint8_t filter, std::uint8_t* row, const std::uint8_t* prior,
                    std::size_t length) {
    switch (filter) {
        case 0: return true;
        case 1: unfilterSub<Step>(row, length); return true;
        case 2: unfilterUp(row, prior, length); return true;
        case 3: unfilterAverage<Step>(row, prior, length); return true;
        case 4: unfilterPaeth<Step>(row, prior, length); return true;
        default: return false;
    }
}
#endif

}  // namespace

bool unfilterRow(std::uint8_t filter, std::uint8_t* row, const std::uint8_t* prior,
                 std::size_t length, int step) {
#if defined(__SSE2__)
    // Rows of 8-bit samples of two or more channels: whole pixels.
    switch (step > 1 && length % static_cast<std::size_t>(step) == 0 ? step : 1) {
        case 2: return unfilterPixels<2>(filter, row, prior, length);
        case 3: return unfilterPixels<3>(filter, row, prior, length);
        case 4: return unfilterPixels<4>(filter, row, prior, length);
        default: break;
    }
#endif
    return unfilterBytes(filter, row, prior, length, static_cast<std::size_t>(step));
}

bool unfilterRowPair(std::uint8_t filter, std::uint8_t* row, std::uint8_t nextFilter,
                     std::uint8_t* next, const std::uint8_t* prior, std::size_t length, int step) {
#if defined(__SSE2__)
    if (filter == 4 && nextFilter == 4 && step == 4 && length % 4 == 0 && length >= 4 * 3) {
        unfilterPaethPair(row, next, prior, length);
        return true;
    }
#endif
    return unfilterRow(filter, row, prior, length, step) &&
           unfilterRow(nextFilter, next, row, length, step);
}

}  // namespace tavo
