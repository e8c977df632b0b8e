#pragma once
// Turning a string-table block into lines of text.
#include <string>

#include "icons/byte_reader.h"

namespace tavo {

// A block holds 16 strings, each a 16-bit length in UTF-16 code units and that many units. Each
// non-empty string gives the line: its number ((blockNumber - 1) * 16 + position), ",", the
// string in double quotes, CR LF. A length that reaches past the end of the block counts as 0.
std::string stringTableText(ByteView block, int blockNumber);

}  // namespace tavo
