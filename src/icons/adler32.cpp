#include "icons/adler32.h"

#include <algorithm>
#include <cstddef>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tavo {
namespace {

constexpr std::uint32_t kBase = 65521;
// The most bytes after which both sums, reduced before, still fit in 32 bits.
constexpr std::size_t kRun = 5552;

struct Sums {
    std::uint32_t a = 1;
    std::uint32_t b = 0;
};

void addBytes(Sums& sums, const std::uint8_t* bytes, std::size_t count) {
    for (std::size_t k = 0; k < count; ++k) {
        sums.a += bytes[k];
        sums.b += sums.a;
    }
}

#if defined(__SSE2__)
std::uint32_t laneSum(__m128i v) {
    v = _mm_add_epi32(v, _mm_shuffle_epi32(v, _MM_SHUFFLE(1, 0, 3, 2)));
    v = _mm_add_epi32(v, _mm_shuffle_epi32(v, _MM_SHUFFLE(2, 3, 0, 1)));
    return static_cast<std::uint32_t>(_mm_cvtsi128_si32(v));
}

// Blocks of 16 bytes: over n blocks the second sum grows by 16n times the first sum before
// them, 16 times each block's byte sum for every block after it, and each byte times its
// place from the block's end (16 for the first byte, 1 for the last). The byte sums come from
// _mm_sad_epu8 against zero, the weighted ones from _mm_madd_epi16; the sums of the sums before
// each block are kept in `earlier`. Within a run no lane nears 2^32.
void addBlocks(Sums& sums, const std::uint8_t* bytes, std::size_t blocks) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i firstWeights = _mm_setr_epi16(16, 15, 14, 13, 12, 11, 10, 9);
    const __m128i lastWeights = _mm_setr_epi16(8, 7, 6, 5, 4, 3, 2, 1);
    __m128i byteSums = zero, earlier = zero, weighted = zero;
    for (std::size_t k = 0; k < blocks; ++k) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + 16 * k));
        earlier = _mm_add_epi32(earlier, byteSums);
        byteSums = _mm_add_epi32(byteSums, _mm_sad_epu8(v, zero));
        weighted = _mm_add_epi32(weighted, _mm_madd_epi16(_mm_unpacklo_epi8(v, zero), firstWeights));
        weighted = _mm_add_epi32(weighted, _mm_madd_epi16(_mm_unpackhi_epi8(v, zero), lastWeights));
    }
    const std::uint64_t b = sums.b + std::uint64_t{16} * blocks * sums.a +
                            std::uint64_t{16} * laneSum(earlier) + laneSum(weighted);
    sums.a += laneSum(byteSums);
    sums.b = static_cast<std::uint32_t>(b % kBase);
}
#endif

}  // namespace

std::uint32_t adler32(std::span<const std::uint8_t> bytes) {
    Sums sums;
    for (std::size_t at = 0; at < bytes.size(); at += kRun) {
        const std::size_t count = std::min(kRun, bytes.size() - at);
        std::size_t done = 0;
#if defined(__SSE2__)
        done = count / 16 * 16;
        addBlocks(sums, bytes.data() + at, count / 16);
#endif
        addBytes(sums, bytes.data() + at + done, count - done);
        sums.a %= kBase;
        sums.b %= kBase;
    }
    return sums.b << 16 | sums.a;
}

}  // namespace tavo
