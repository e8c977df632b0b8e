#pragma once
// Reading the fields of a stored group directory by selector. Selector 0 stores a copy of the
// group and answers 0; the other selectors read the stored copy, not the group they are given.
// Values are unsigned; fields past the end of the data read 0; an unknown selector answers -1.
#include <cstdint>

#include "icons/byte_reader.h"

namespace tavo {

// 1 type, 2 count; for the 1-based entry: 3 width, 4 height, 5 colour count, 6 bytes in
// resource, 7 resource number.
std::int64_t iconGroupField(Bytes& stored, ByteView group, int entry, int selector);

// 1 type, 2 count; for the 1-based entry: 3 width, 4 height, 5 planes, 6 bit count, 7 bytes in
// resource, 8 resource number.
std::int64_t cursorGroupField(Bytes& stored, ByteView group, int entry, int selector);

}  // namespace tavo
