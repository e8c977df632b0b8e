#include "icons/pixel_resampling.h"

#include <algorithm>
#include <cmath>

namespace tavo {
namespace {

// Four channels in one register: B, G, R multiplied by the alpha, then the alpha, all 0 to 255.
// Every step below works on whole pixels, so the compiler gives each one a vector instruction.
using Channels = float __attribute__((vector_size(16)));

// Which source pixels make each target pixel, and how much each weighs (the weights of one
// target pixel sum to 1): target pixel i takes `count[i]` source pixels from `first[i]`, their
// weights at i × stride in `weights`. One flat table, so a picture makes three allocations
// instead of one a target pixel.
struct Taps {
    std::vector<int> first;
    std::vector<int> count;
    std::vector<float> weights;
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
    taps.stride = static_cast<int>(std::ceil(2 * reach)) + 2;
    taps.first.resize(static_cast<std::size_t>(to));
    taps.count.resize(static_cast<std::size_t>(to));
    taps.weights.assign(static_cast<std::size_t>(to) * taps.stride, 0.0f);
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
        float* out = &taps.weights[static_cast<std::size_t>(i) * taps.stride];
        for (int k = 0; k < taps.count[i]; ++k) out[k] = static_cast<float>(weights[k] / sum);
    }
    return taps;
}

// One row of the picture with its colours multiplied by their alpha.
void premultiplyRow(const std::uint8_t* row, int width, Channels* out) {
    for (int x = 0; x < width; ++x) {
        const std::uint8_t* in = row + 4 * x;
        const float alpha = in[3];
        const float cover = alpha * (1.0f / 255.0f);
        out[x] = Channels{in[0] * cover, in[1] * cover, in[2] * cover, alpha};
    }
}

// The row resampled across: `in` has as many pixels as the taps reach, `out` one a target.
void resampleRow(const Channels* in, const Taps& across, Channels* out) {
    const std::size_t width = across.first.size();
    for (std::size_t x = 0; x < width; ++x) {
        const Channels* from = in + across.first[x];
        const float* weight = &across.weights[x * across.stride];
        Channels sum{0, 0, 0, 0};
        for (int k = 0; k < across.count[x]; ++k) sum += weight[k] * from[k];
        out[x] = sum;
    }
}

std::uint8_t rounded(float value) { return static_cast<std::uint8_t>(value + 0.5f); }

// A premultiplied pixel back to plain B, G, R, A bytes. The filter overshoots at sharp edges:
// the alpha is held to 0..255 and each colour to what the alpha allows.
void unpremultiply(Channels sum, std::uint8_t* out) {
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
    if (picture.width < 1 || picture.height < 1 || width < 1 || height < 1 ||
        picture.bgra.size() != 4ull * picture.width * picture.height) {
        return {width, height, {}};
    }
    const Taps across = tapsFor(picture.width, width);
    const Taps down = tapsFor(picture.height, height);

    // Across first, row by row: picture.height rows of the new width. The colours are
    // multiplied into one reused row as they are read rather than into a copy of the picture:
    // under Wine a fresh buffer of a megabyte costs more than all the arithmetic.
    std::vector<Channels> source(static_cast<std::size_t>(picture.width));
    std::vector<Channels> rows(static_cast<std::size_t>(width) * picture.height);
    for (int y = 0; y < picture.height; ++y) {
        premultiplyRow(&picture.bgra[4ull * y * picture.width], picture.width, source.data());
        resampleRow(source.data(), across, &rows[static_cast<std::size_t>(y) * width]);
    }
    // Then down, a target row at a time: each weighted source row is added whole.
    IconPixels result{width, height, std::vector<std::uint8_t>(4ull * width * height)};
    std::vector<Channels> line(static_cast<std::size_t>(width));
    for (int y = 0; y < height; ++y) {
        std::fill(line.begin(), line.end(), Channels{0, 0, 0, 0});
        const float* weight = &down.weights[static_cast<std::size_t>(y) * down.stride];
        for (int k = 0; k < down.count[y]; ++k) {
            const Channels* in = &rows[static_cast<std::size_t>(down.first[y] + k) * width];
            for (int x = 0; x < width; ++x) line[x] += weight[k] * in[x];
        }
        std::uint8_t* out = &result.bgra[4ull * y * width];
        for (int x = 0; x < width; ++x) unpremultiply(line[x], out + 4 * x);
    }
    return result;
}

}  // namespace tavo
