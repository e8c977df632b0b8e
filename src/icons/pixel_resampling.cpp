#include "icons/pixel_resampling.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "icons/resampling_wide.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tavo {
namespace {

// Four channels in one register: B, G, R multiplied by the alpha, then the alpha, all 0 to 255.
// Every step below works on whole pixels, so the compiler gives each one a vector instruction.
using Channels = float __attribute__((vector_size(16)));

// Which source pixels make each target pixel, and how much each weighs (the weights of one
// target pixel sum to 1): target pixel i takes `count[i]` source pixels from `first[i]`, their
// weights at i × stride in `weights`, each in all four channels so that it multiplies a pixel
// as it is read. One flat table, so a picture makes three allocations instead of one a target
// pixel.
struct Taps {
    std::vector<int> first;
    std::vector<int> count;
    std::vector<Channels> weights;
    int stride = 0;
};

double catmullRom(double x) {
    x = std::abs(x);
    if (x < 1) return (1.5 * x - 2.5) * x * x + 1;
    if (x < 2) return ((-0.5 * x + 2.5) * x - 4) * x + 2;
    return 0;
}

Taps tapsFor(int from, int to) {
    const double ratio = static_cast<double>(from) / to;
    const double widen = std::max(1.0, ratio);
    const double reach = 2 * widen;
    Taps taps;
    taps.stride = (static_cast<int>(std::ceil(2 * reach)) + 2 + 3) / 4 * 4;  // see resampleRow
    taps.first.resize(static_cast<std::size_t>(to));
    taps.count.resize(static_cast<std::size_t>(to));
    taps.weights.assign(static_cast<std::size_t>(to) * taps.stride, Channels{});
    std::vector<double> weights(static_cast<std::size_t>(taps.stride));
    for (int i = 0; i < to; ++i) {
        const double centre = (i + 0.5) * ratio;
        const int first = std::max(0, static_cast<int>(std::floor(centre - reach)));
        const int last = std::min({from - 1, static_cast<int>(std::ceil(centre + reach)),
                                   first + taps.stride - 1});
        double sum = 0;
        for (int j = first; j <= last; ++j) {
            weights[j - first] = catmullRom((j + 0.5 - centre) / widen);
            sum += weights[j - first];
        }
        taps.first[i] = first;
        taps.count[i] = last - first + 1;
        Channels* out = &taps.weights[static_cast<std::size_t>(i) * taps.stride];
        for (int k = 0; k < taps.count[i]; ++k) out[k] = Channels{} + static_cast<float>(weights[k] / sum);
    }
    return taps;
}

// One row of the picture with its colours multiplied by their alpha and the alpha by 255,
// as whole numbers (at most 255 × 255, so exact as floats); unpremultiply takes the 255 back
// out. In SSE2 two pixels at a time: one 16-bit multiply by {A, A, A, 255} a pixel, where
// floats would take a convert, a multiply and an add a pixel before the same convert.
void premultiplyRow(const std::uint8_t* row, int width, Channels* out, VectorWidth vectors) {
    if (vectors == VectorWidth::k256) {
        premultiplyRowWide(row, static_cast<std::size_t>(width), reinterpret_cast<float*>(out));
        return;
    }
    int x = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i colourLanes = _mm_set_epi16(0, -1, -1, -1, 0, -1, -1, -1);
    const __m128i alphaLanes = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
    for (; x + 2 <= width; x += 2) {
        const __m128i pixels =
            _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(row + 4 * x)), zero);
        const __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(pixels, 0xFF), 0xFF);
        const __m128i factor = _mm_or_si128(_mm_and_si128(alpha, colourLanes), alphaLanes);
        const __m128i product = _mm_mullo_epi16(pixels, factor);  // up to 65025: unsigned
        out[x] = _mm_cvtepi32_ps(_mm_unpacklo_epi16(product, zero));
        out[x + 1] = _mm_cvtepi32_ps(_mm_unpackhi_epi16(product, zero));
    }
#endif
    for (; x < width; ++x) {
        const std::uint8_t* pixel = row + 4 * x;
        out[x] = Channels{float(pixel[0] * pixel[3]), float(pixel[1] * pixel[3]),
                          float(pixel[2] * pixel[3]), float(pixel[3] * 255)};
    }
}

// The row resampled across: `in` has as many pixels as the taps reach and kPadding more,
// `out` one a target. Four sums of every fourth tap, added at the end: one sum over all taps
// waits for each addition before the next (some 18 of them a target pixel when 256 pixels
// shrink to 60), where four run side by side. The taps are taken four at a time, the last
// four filled up with weights of 0 (the stride is a multiple of 4) over the padding.
constexpr int kPadding = 3;

void resampleRow(const Channels* in, const Taps& across, Channels* out, VectorWidth vectors) {
    const std::size_t width = across.first.size();
    if (vectors == VectorWidth::k256) {
        resampleRowWide(reinterpret_cast<const float*>(in), across.first.data(), across.count.data(),
                        reinterpret_cast<const float*>(across.weights.data()), across.stride, width,
                        reinterpret_cast<float*>(out));
        return;
    }
    for (std::size_t x = 0; x < width; ++x) {
        const Channels* from = in + across.first[x];
        const Channels* weight = &across.weights[x * across.stride];
        const int count = across.count[x];
        Channels sum0{}, sum1{}, sum2{}, sum3{};
        for (int k = 0; k < count; k += 4) {
            sum0 += weight[k] * from[k];
            sum1 += weight[k + 1] * from[k + 1];
            sum2 += weight[k + 2] * from[k + 2];
            sum3 += weight[k + 3] * from[k + 3];
        }
        out[x] = (sum0 + sum1) + (sum2 + sum3);
    }
}

// line[x] += the four rows at x, each times its weight (see resampled).
void addRows(Channels* line, std::size_t width, const Channels* const in[4], const Channels* weight,
             VectorWidth vectors) {
    if (vectors == VectorWidth::k256) {
        const float* rows[4];
        for (int k = 0; k < 4; ++k) rows[k] = reinterpret_cast<const float*>(in[k]);
        const float weights[4] = {weight[0][0], weight[1][0], weight[2][0], weight[3][0]};
        addRowsWide(reinterpret_cast<float*>(line), width, rows, weights);
        return;
    }
    for (std::size_t x = 0; x < width; ++x) {
        line[x] += (weight[0] * in[0][x] + weight[1] * in[1][x]) +
                   (weight[2] * in[2][x] + weight[3] * in[3][x]);
    }
}

std::uint8_t rounded(float value) { return static_cast<std::uint8_t>(value + 0.5f); }

// A premultiplied pixel, 255 times over (see premultiplyRow), back to plain B, G, R, A bytes.
// The filter overshoots at sharp edges: the alpha is held to 0..255 and each colour to what the
// alpha allows.
void unpremultiply(Channels sum255, std::uint8_t* out) {
    const Channels sum = sum255 * (1.0f / 255.0f);
    const float alpha = std::clamp(sum[3], 0.0f, 255.0f);
    out[3] = rounded(alpha);
    if (out[3] == 0) {
        out[0] = out[1] = out[2] = 0;
        return;
    }
    const float scale = 255.0f / alpha;
    for (int c = 0; c < 3; ++c) out[c] = rounded(std::clamp(sum[c], 0.0f, alpha) * scale);
}

}  // namespace

IconPixels resampled(const IconPixels& picture, int width, int height) {
    static const VectorWidth widest = hasWideVectors() ? VectorWidth::k256 : VectorWidth::k128;
    return resampled(picture, width, height, widest);
}

IconPixels resampled(const IconPixels& picture, int width, int height, VectorWidth vectors) {
    if (picture.width < 1 || picture.height < 1 || width < 1 || height < 1 ||
        picture.bgra.size() != 4ull * picture.width * picture.height) {
        return {width, height, {}};
    }
    // A square picture made square takes the same taps both ways.
    const Taps across = tapsFor(picture.width, width);
    const bool square = picture.width == picture.height && width == height;
    const Taps ownDown = square ? Taps{} : tapsFor(picture.height, height);
    const Taps& down = square ? across : ownDown;

    // Across, row by row, and down, a target row at a time: each target row adds up whole
    // source rows resampled across. Those rows are made as the first target row that needs
    // them comes, into a ring that holds as many as one target row takes (the taps of later
    // target rows start no earlier), and the colours are multiplied into one reused row as
    // they are read: under Wine a fresh buffer of 256 KB costs more than all the arithmetic.
    const std::size_t ringRows = static_cast<std::size_t>(down.stride);
    std::vector<Channels> source(static_cast<std::size_t>(picture.width) + kPadding);
    std::vector<Channels> ring(ringRows * width);
    const auto ringRow = [&](int y) { return &ring[static_cast<std::size_t>(y) % ringRows * width]; };
    int made = 0;  // source rows resampled across so far
    IconPixels result{width, height, std::vector<std::uint8_t>(4ull * width * height)};
    std::vector<Channels> line(static_cast<std::size_t>(width));
    for (int y = 0; y < height; ++y) {
        for (; made < down.first[y] + down.count[y]; ++made) {
            premultiplyRow(&picture.bgra[4ull * made * picture.width], picture.width, source.data(),
                           vectors);
            resampleRow(source.data(), across, ringRow(made), vectors);
        }
        // Four source rows at a time into the target row, as across (the taps past the
        // count weigh 0, over rows of the ring made before or still zero).
        std::fill(line.begin(), line.end(), Channels{0, 0, 0, 0});
        const Channels* weight = &down.weights[static_cast<std::size_t>(y) * down.stride];
        for (int k = 0; k < down.count[y]; k += 4) {
            const int from = down.first[y] + k;
            const Channels* const in[4] = {ringRow(from), ringRow(from + 1), ringRow(from + 2),
                                           ringRow(from + 3)};
            addRows(line.data(), line.size(), in, weight + k, vectors);
        }
        std::uint8_t* out = &result.bgra[4ull * y * width];
        for (int x = 0; x < width; ++x) unpremultiply(line[x], out + 4 * x);
    }
    return result;
}

}  // namespace tavo
