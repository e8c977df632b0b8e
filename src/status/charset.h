#pragma once
// Re-encoding bytes between the character sets the weather page and the program use.
#include <string>
#include <string_view>

namespace tavo {

// The bytes re-encoded from the source to the target character set. Names are compared without
// regard to letter case: "utf-8" (or "utf8") is UTF-8; "GBK", "GB2312" and "GB18030" are the
// program's own encoding, GB18030, which is GBK for every GBK character. Equal sets return the
// bytes unchanged; an unknown name gives empty bytes (the conversion cannot be done).
// Malformed input becomes "?" (UTF-8) or U+FFFD (GB18030) as the codec does.
std::string convertCharset(std::string_view bytes, std::string_view sourceCharset,
                           std::string_view targetCharset);

}  // namespace tavo
