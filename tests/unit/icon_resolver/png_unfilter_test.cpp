// The row filter undoing against the byte-by-byte form as first defined, where a vector form can
// go wrong unseen by the fixtures: Paeth over every left, up and up-left of 0 to 255, for pixels
// of 2, 3 and 4 bytes; and two rows undone together, under every pair of filters.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <random>
#include <vector>

#include "icons/png_unfilter.h"

namespace tavo {
namespace {

int plainPaeth(int a, int b, int c) {
    const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

// Undoes a row's filter byte by byte, as the predictors are first defined.
void plainUnfilter(std::uint8_t filter, std::uint8_t* row, const std::uint8_t* prior,
                   std::size_t length, std::size_t step) {
    for (std::size_t i = 0; i < length; ++i) {
        const int a = i >= step ? row[i - step] : 0, b = prior[i], c = i >= step ? prior[i - step] : 0;
        const int predicted[] = {0, a, b, (a + b) / 2, plainPaeth(a, b, c)};
        row[i] = static_cast<std::uint8_t>(row[i] + predicted[filter]);
    }
}

// A Paeth row that holds, for one up and an up-left a lane (upLeft + lane, wrapped), every left:
// a pixel whose filtered byte makes it come out as that left, then a pixel over up that gives
// the predictor. `plain` gets the row undone as first defined.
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

// Two rows of random bytes under every pair of filters, for pixels of 1 to 4 bytes, over rows of
// two to five pixels (where the rows side by side start and end alone) and longer: the same as
// undoing each in turn as first defined.
TEST(PngUnfilter, TwoRowsUndoneTogetherGiveWhatEachInTurnGives) {
    std::mt19937 random(7);
    for (std::size_t step = 1; step <= 4; ++step) {
        for (const std::size_t pixels : {2u, 3u, 4u, 5u, 64u, 257u}) {
            for (std::uint8_t filter = 0; filter < 5; ++filter) {
                for (std::uint8_t nextFilter = 0; nextFilter < 5; ++nextFilter) {
                    const std::size_t length = pixels * step;
                    std::vector<std::uint8_t> prior(length), row(length), next(length);
                    for (auto* bytes : {&prior, &row, &next}) {
                        for (std::uint8_t& b : *bytes) b = static_cast<std::uint8_t>(random());
                    }
                    std::vector<std::uint8_t> plainRow = row, plainNext = next;
                    plainUnfilter(filter, plainRow.data(), prior.data(), length, step);
                    plainUnfilter(nextFilter, plainNext.data(), plainRow.data(), length, step);
                    ASSERT_TRUE(unfilterRowPair(filter, row.data(), nextFilter, next.data(),
                                                prior.data(), length, static_cast<int>(step)));
                    EXPECT_EQ(row, plainRow) << step << " " << pixels << " " << int{filter} << int{nextFilter};
                    EXPECT_EQ(next, plainNext) << step << " " << pixels << " " << int{filter} << int{nextFilter};
                }
            }
        }
    }
    std::vector<std::uint8_t> prior(16), row(16), next(16);
    EXPECT_FALSE(unfilterRowPair(4, row.data(), 5, next.data(), prior.data(), 16, 4));
    EXPECT_FALSE(unfilterRowPair(5, row.data(), 4, next.data(), prior.data(), 16, 4));
}

}  // namespace
}  // namespace tavo
