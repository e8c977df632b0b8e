// The row filter undoing against the byte-by-byte form as first defined, where a vector form can
// go wrong unseen by the fixtures: Paeth over every left, up and up-left of 0 to 255, for pixels
// of 2, 3 and 4 bytes. A row holds, for one up and one up-left a lane, every left: a pixel whose
// filtered byte makes it come out as that left, then a pixel over up that gives the predictor.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "icons/png_unfilter.h"

namespace tavo {
namespace {

int plainPaeth(int a, int b, int c) {
    const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

// The row for one up and the lanes' up-lefts (upLeft + lane, wrapped), filtered so that the
// even pixels come out as 0 to 255 by the plain predictor; `plain` gets the row undone by it.
std::vector<std::uint8_t> paethRow(std::size_t step, int up, int upLeft,
                                   std::vector<std::uint8_t>& prior, std::vector<std::uint8_t>& plain) {
    const std::size_t length = 2 * 256 * step;
    std::vector<std::uint8_t> row(length);
    prior.resize(length);
    plain.resize(length);
    for (std::size_t lane = 0; lane < step; ++lane) {
        const int laneUpLeft = (upLeft + static_cast<int>(lane)) & 255;
        for (std::size_t i = lane; i < length; i += step) {
            const bool setter = i / step % 2 == 0;
            prior[i] = static_cast<std::uint8_t>(setter ? laneUpLeft : up);
            const int a = i >= step ? plain[i - step] : 0, c = i >= step ? prior[i - step] : 0;
            const int predicted = plainPaeth(a, prior[i], c);
            plain[i] = static_cast<std::uint8_t>(setter ? i / step / 2 : predicted);
            row[i] = static_cast<std::uint8_t>(plain[i] - predicted);
        }
    }
    return row;
}

TEST(PngUnfilter, PaethGivesTheNearestOfEveryLeftUpAndUpLeft) {
    std::vector<std::uint8_t> prior, plain;
    for (const std::size_t step : {2u, 3u, 4u}) {
        int failures = 0;
        for (int up = 0; up < 256; ++up) {
            for (int upLeft = 0; upLeft < 256; upLeft += static_cast<int>(step)) {
                std::vector<std::uint8_t> row = paethRow(step, up, upLeft, prior, plain);
                ASSERT_TRUE(unfilterRow(4, row.data(), prior.data(), row.size(), static_cast<int>(step)));
                if (row != plain && ++failures <= 5) {
                    std::size_t i = 0;
                    while (row[i] == plain[i]) ++i;
                    ADD_FAILURE() << "step " << step << ": left " << int{plain[i - step]} << ", up "
                                  << int{prior[i]} << ", up-left " << int{prior[i - step]}
                                  << " gave " << int{row[i]} << ", not " << int{plain[i]};
                }
            }
        }
        EXPECT_EQ(failures, 0) << "step " << step;
    }
}

}  // namespace
}  // namespace tavo
