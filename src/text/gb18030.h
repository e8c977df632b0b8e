#pragma once
// The GB18030 codec. Every text inside the program is a std::string of GB18030 bytes (GBK for
// every GBK character, four-byte forms for the rest of Unicode). Conversions happen only where
// the program meets UTF-16 (Windows W functions, PE name strings) or UTF-8 (web pages, tests).
#include <string>
#include <string_view>

namespace tavo {

// Bytes that do not form a valid GB18030 character become U+FFFD, one per byte consumed;
// a lone 0x80 or 0xFF and a truncated sequence at the end are such bytes. A lead byte that the
// next bytes cannot continue is replaced alone, and the byte after it (a blank, say) is read
// afresh.
std::u16string gbToUtf16(std::string_view gb);

// Unpaired surrogates become "?" (as do the few code points the mapping leaves out).
std::string utf16ToGb(std::u16string_view text);

std::string gbToUtf8(std::string_view gb);
// Malformed UTF-8 sequences become "?", one for each broken sequence (overlong forms and
// encoded surrogates are malformed).
std::string utf8ToGb(std::string_view utf8);

}  // namespace tavo
