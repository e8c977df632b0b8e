#pragma once
// Undoing the filters of a PNG image's rows (the filter byte before each row names one of five
// predictors of each byte from the bytes to its left, above, and above to the left).
#include <cstddef>
#include <cstdint>

namespace tavo {

// Undoes one row's filter in place: `row` has `length` bytes (without the filter byte),
// `prior` the row above, already undone (zeros for the first row of a pass), and `step` is the
// bytes from a byte to the same byte of the pixel before (1 to 4 for the formats read here; 1
// for samples of fewer than 8 bits). False for a filter type that does not exist.
bool unfilterRow(std::uint8_t filter, std::uint8_t* row, const std::uint8_t* prior,
                 std::size_t length, int step);

// Undoes two rows' filters, `next` the row below `row`: what unfilterRow does to each in turn,
// except that two Paeth rows of 4-byte pixels are undone side by side, the second two pixels
// behind the first, so that each pixel's wait on its left serves both. False when either
// filter type does not exist (the rows then of no use).
bool unfilterRowPair(std::uint8_t filter, std::uint8_t* row, std::uint8_t nextFilter,
                     std::uint8_t* next, const std::uint8_t* prior, std::size_t length, int step);

}  // namespace tavo
