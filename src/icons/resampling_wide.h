#pragma once
// The steps of the resampling (pixel_resampling.cpp) in 256-bit registers, two pixels of four
// float channels (or four pixels of 16-bit ones) at a time, for processors that have them. Each
// lane works out the same products and adds them in the same order as the 128-bit form, so the
// pictures are the same bit for bit.
#include <cstddef>
#include <cstdint>

namespace tavo {

// Whether the processor and the system give the 256-bit registers (AVX2) these steps use.
bool hasWideVectors();

// The `width` B, G, R, A pixels of `row` as 4 floats each: the colours times the alpha, the
// alpha times 255.
void premultiplyRowWide(const std::uint8_t* row, std::size_t width, float* out);

// Target pixel x of `out` (4 floats a pixel) is the sum of `count[x]` source pixels of `in`
// from `first[x]`, each times its weight at x × stride pixels of `weights`; `count[x]` a
// multiple of 4, as pixel_resampling.cpp lays out its taps: four sums of every fourth tap,
// added as (0 + 1) + (2 + 3).
void resampleRowWide(const float* in, const int* first, const int* count, const float* weights,
                     int stride, std::size_t width, float* out);

// line[x] += (w[0] × in[0][x] + w[1] × in[1][x]) + (w[2] × in[2][x] + w[3] × in[3][x]) for
// each of the `width` pixels.
void addRowsWide(float* line, std::size_t width, const float* const in[4], const float w[4]);

}  // namespace tavo
