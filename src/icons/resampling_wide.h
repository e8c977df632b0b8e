#pragma once
// The two passes of the resampling (pixel_resampling.cpp) in 256-bit registers, two pixels of
// four float channels at a time, for processors that have them. Each lane adds the same products
// in the same order as the 128-bit form, so the pictures are the same bit for bit.
#include <cstddef>

namespace tavo {

// Whether the processor and the system give the 256-bit registers these passes use.
bool hasWideVectors();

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
