#include "reference_resampling.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace tavo::test {

IconPixels referenceResampled(const IconPixels& picture, int width, int height) {
  auto catmullRom = [](double x) {
    x = std::abs(x);
    if (x < 1) return (1.5 * x - 2.5) * x * x + 1;
    if (x < 2) return ((-0.5 * x + 2.5) * x - 4) * x + 2;
    return 0.0;
  };
  struct Taps {
    int first = 0;
    std::vector<double> weights;
  };
  auto tapsFor = [&](int from, int to) {
    const double ratio = double(from) / to, widen = std::max(1.0, ratio), reach = 2 * widen;
    std::vector<Taps> all(to);
    for (int i = 0; i < to; ++i) {
      const double centre = (i + 0.5) * ratio;
      all[i].first = std::max(0, int(std::floor(centre - reach)));
      const int last = std::min(from - 1, int(std::ceil(centre + reach)));
      double sum = 0;
      for (int j = all[i].first; j <= last; ++j) {
        all[i].weights.push_back(catmullRom((j + 0.5 - centre) / widen));
        sum += all[i].weights.back();
      }
      for (double& w : all[i].weights) w /= sum;
    }
    return all;
  };
  const std::vector<Taps> across = tapsFor(picture.width, width), down = tapsFor(picture.height, height);
  std::vector<double> rows(4ull * width * picture.height);
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < width; ++x) {
      for (std::size_t k = 0; k < across[x].weights.size(); ++k) {
        const std::uint8_t* in = &picture.bgra[4ull * (y * picture.width + across[x].first + k)];
        double* out = &rows[4ull * (y * width + x)];
        for (int c = 0; c < 3; ++c) out[c] += across[x].weights[k] * in[c] * in[3] / 255.0;
        out[3] += across[x].weights[k] * in[3];
      }
    }
  }
  IconPixels result{width, height, std::vector<std::uint8_t>(4ull * width * height)};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      double sum[4] = {};
      for (std::size_t k = 0; k < down[y].weights.size(); ++k) {
        for (int c = 0; c < 4; ++c) {
          sum[c] += down[y].weights[k] * rows[4ull * ((down[y].first + k) * width + x) + c];
        }
      }
      const double alpha = std::clamp(sum[3], 0.0, 255.0);
      std::uint8_t* out = &result.bgra[4ull * (y * width + x)];
      out[3] = std::uint8_t(std::lround(alpha));
      for (int c = 0; c < 3; ++c) {
        out[c] = out[3] == 0 ? 0 : std::uint8_t(std::lround(std::clamp(sum[c], 0.0, alpha) * 255 / alpha));
      }
    }
  }
  return result;
}

int largestDifference(const IconPixels& a, const IconPixels& b) {
  int largest = 0;
  for (std::size_t i = 0; i < a.bgra.size() && i < b.bgra.size(); ++i) {
    largest = std::max(largest, std::abs(int(a.bgra[i]) - int(b.bgra[i])));
  }
  return a.bgra.size() == b.bgra.size() ? largest : 256;
}

}  // namespace tavo::test
