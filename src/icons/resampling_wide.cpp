#include "icons/resampling_wide.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define TAVO_WIDE __attribute__((target("avx2")))
#endif

namespace tavo {

#if defined(TAVO_WIDE)

bool hasWideVectors() { return __builtin_cpu_supports("avx2"); }

// Four pixels a turn: widened to 16 bits, each times {A, A, A, 255} (at most 65025, so read as
// unsigned), then each half of two pixels widened to 32 bits and made floats.
TAVO_WIDE void premultiplyRowWide(const std::uint8_t* row, std::size_t width, float* out) {
    const __m256i colourLanes = _mm256_set1_epi64x(0x0000FFFFFFFFFFFF);
    const __m256i alphaLanes = _mm256_set1_epi64x(0x00FF000000000000);
    std::size_t x = 0;
    for (; x + 4 <= width; x += 4) {
        const __m256i pixels = _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(row + 4 * x)));
        const __m256i alpha = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(pixels, 0xFF), 0xFF);
        const __m256i factor = _mm256_or_si256(_mm256_and_si256(alpha, colourLanes), alphaLanes);
        const __m256i product = _mm256_mullo_epi16(pixels, factor);
        _mm256_storeu_ps(out + 4 * x, _mm256_cvtepi32_ps(_mm256_cvtepu16_epi32(_mm256_castsi256_si128(product))));
        _mm256_storeu_ps(out + 4 * x + 8, _mm256_cvtepi32_ps(_mm256_cvtepu16_epi32(_mm256_extracti128_si256(product, 1))));
    }
    for (; x < width; ++x) {
        const std::uint8_t* pixel = row + 4 * x;
        for (int c = 0; c < 3; ++c) out[4 * x + c] = static_cast<float>(pixel[c] * pixel[3]);
        out[4 * x + 3] = static_cast<float>(pixel[3] * 255);
    }
}

// Registers hold taps k and k + 1 (and k + 2 and k + 3): their low and high halves are the
// 128-bit form's sums 0 and 1 (2 and 3).
TAVO_WIDE void resampleRowWide(const float* in, const int* first, const int* count,
                               const float* weights, int stride, std::size_t width, float* out) {
    for (std::size_t x = 0; x < width; ++x) {
        const float* from = in + 4 * first[x];
        const float* weight = weights + 4 * x * static_cast<std::size_t>(stride);
        __m256 sum01 = _mm256_setzero_ps(), sum23 = _mm256_setzero_ps();
        for (int k = 0; k < count[x]; k += 4) {
            sum01 = _mm256_add_ps(sum01, _mm256_mul_ps(_mm256_loadu_ps(weight + 4 * k),
                                                       _mm256_loadu_ps(from + 4 * k)));
            sum23 = _mm256_add_ps(sum23, _mm256_mul_ps(_mm256_loadu_ps(weight + 4 * k + 8),
                                                       _mm256_loadu_ps(from + 4 * k + 8)));
        }
        const __m128 sum = _mm_add_ps(
            _mm_add_ps(_mm256_castps256_ps128(sum01), _mm256_extractf128_ps(sum01, 1)),
            _mm_add_ps(_mm256_castps256_ps128(sum23), _mm256_extractf128_ps(sum23, 1)));
        _mm_storeu_ps(out + 4 * x, sum);
    }
}

TAVO_WIDE void addRowsWide(float* line, std::size_t width, const float* const in[4],
                           const float w[4]) {
    const __m256 w0 = _mm256_set1_ps(w[0]), w1 = _mm256_set1_ps(w[1]);
    const __m256 w2 = _mm256_set1_ps(w[2]), w3 = _mm256_set1_ps(w[3]);
    const std::size_t floats = 4 * width;
    std::size_t i = 0;
    for (; i + 8 <= floats; i += 8) {
        const __m256 near = _mm256_add_ps(_mm256_mul_ps(w0, _mm256_loadu_ps(in[0] + i)),
                                          _mm256_mul_ps(w1, _mm256_loadu_ps(in[1] + i)));
        const __m256 far = _mm256_add_ps(_mm256_mul_ps(w2, _mm256_loadu_ps(in[2] + i)),
                                         _mm256_mul_ps(w3, _mm256_loadu_ps(in[3] + i)));
        _mm256_storeu_ps(line + i, _mm256_add_ps(_mm256_loadu_ps(line + i), _mm256_add_ps(near, far)));
    }
    for (; i < floats; ++i) {
        line[i] += (w[0] * in[0][i] + w[1] * in[1][i]) + (w[2] * in[2][i] + w[3] * in[3][i]);
    }
}

#else

bool hasWideVectors() { return false; }
void premultiplyRowWide(const std::uint8_t*, std::size_t, float*) {}
void resampleRowWide(const float*, const int*, const int*, const float*, int, std::size_t, float*) {}
void addRowsWide(float*, std::size_t, const float* const[4], const float[4]) {}

#endif

}  // namespace tavo
