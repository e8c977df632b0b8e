#pragma once
// One GB18030 character: reading its bytes and writing them. The mapping is glibc's iconv
// "GB18030", generated into gb18030_table.inc by scripts/gen_gb18030_table.py.
#include <string>
#include <string_view>

#include "text/decoded_char.h"

namespace tavo {

// The character at pos (pos < gb.size()). Invalid bytes:
// - 0x80 and 0xFF alone;
// - a lead byte followed by neither a second byte of a two-byte form nor a digit that starts a
//   four-byte form: the lead byte alone, so the byte after it is read afresh;
// - a four-byte form broken by a byte of the wrong kind: the lead byte alone;
// - a sequence cut off by the end of the text: all its bytes;
// - a well-formed sequence the mapping leaves out: all its bytes.
DecodedChar decodeGbChar(std::string_view gb, std::size_t pos);

// Appends the GB18030 bytes of a code point; one without a form (a surrogate, a code point
// beyond Unicode, the few the mapping leaves out) is written as "?".
void appendGbChar(std::string& out, char32_t codePoint);

}  // namespace tavo
