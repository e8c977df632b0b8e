#include "icons/pixel_resampling.h"

#include <algorithm>
#include <cmath>

namespace tavo {
namespace {

// Which source pixels make one target pixel, and how much each weighs (the weights sum to 1).
struct Taps {
    int first = 0;
    std::vector<float> weights;
};

double catmullRom(double x) {
    x = std::abs(x);
    if (x < 1) return (1.5 * x - 2.5) * x * x + 1;
    if (x < 2) return ((-0.5 * x + 2.5) * x - 4) * x + 2;
    return 0;
}

std::vector<Taps> tapsFor(int from, int to) {
    const double ratio = static_cast<double>(from) / to;
    const double widen = std::max(1.0, ratio);
    const double reach = 2 * widen;
    std::vector<Taps> all(static_cast<std::size_t>(to));
    for (int i = 0; i < to; ++i) {
        const double centre = (i + 0.5) * ratio;
        const int first = std::max(0, static_cast<int>(std::floor(centre - reach)));
        const int last = std::min(from - 1, static_cast<int>(std::ceil(centre + reach)));
        Taps& taps = all[static_cast<std::size_t>(i)];
        taps.first = first;
        double sum = 0;
        for (int j = first; j <= last; ++j) {
            const double weight = catmullRom((j + 0.5 - centre) / widen);
            taps.weights.push_back(static_cast<float>(weight));
            sum += weight;
        }
        for (float& weight : taps.weights) weight = static_cast<float>(weight / sum);
    }
    return all;
}

std::uint8_t toByte(float value) {
    return static_cast<std::uint8_t>(std::clamp(std::lround(value), 0l, 255l));
}

}  // namespace

IconPixels resampled(const IconPixels& picture, int width, int height) {
    if (picture.width < 1 || picture.height < 1 || width < 1 || height < 1 ||
        picture.bgra.size() != 4ull * picture.width * picture.height) {
        return {width, height, {}};
    }
    const std::vector<Taps> across = tapsFor(picture.width, width);
    const std::vector<Taps> down = tapsFor(picture.height, height);

    // Rows first: picture.height rows of the new width, four floats a pixel: B, G, R multiplied
    // by the alpha, then the alpha, all 0 to 255. The colours are multiplied here, as they are
    // read, rather than into a copy of the picture: under Wine a fresh buffer of a megabyte
    // costs more than all the arithmetic.
    std::vector<float> rows(4ull * width * picture.height);
    for (int y = 0; y < picture.height; ++y) {
        const std::uint8_t* line = &picture.bgra[4ull * y * picture.width];
        for (int x = 0; x < width; ++x) {
            const Taps& taps = across[static_cast<std::size_t>(x)];
            float* out = &rows[4ull * (static_cast<std::size_t>(y) * width + x)];
            for (std::size_t k = 0; k < taps.weights.size(); ++k) {
                const std::uint8_t* in = line + 4 * (taps.first + k);
                const float weight = taps.weights[k];
                const float covered = weight * in[3] * (1.0f / 255.0f);
                for (int c = 0; c < 3; ++c) out[c] += covered * in[c];
                out[3] += weight * in[3];
            }
        }
    }
    IconPixels result{width, height, std::vector<std::uint8_t>(4ull * width * height)};
    for (int y = 0; y < height; ++y) {
        const Taps& taps = down[static_cast<std::size_t>(y)];
        for (int x = 0; x < width; ++x) {
            float sum[4] = {0, 0, 0, 0};
            for (std::size_t k = 0; k < taps.weights.size(); ++k) {
                const float* in = &rows[4ull * ((taps.first + k) * width + x)];
                for (int c = 0; c < 4; ++c) sum[c] += taps.weights[k] * in[c];
            }
            // The filter overshoots at sharp edges: held to what the alpha allows.
            const float alpha = std::clamp(sum[3], 0.0f, 255.0f);
            std::uint8_t* out = &result.bgra[4ull * (static_cast<std::size_t>(y) * width + x)];
            out[3] = toByte(alpha);
            for (int c = 0; c < 3; ++c) {
                const float colour = std::clamp(sum[c], 0.0f, alpha);
                out[c] = out[3] == 0 ? 0 : toByte(colour * 255.0f / alpha);
            }
        }
    }
    return result;
}

}  // namespace tavo
