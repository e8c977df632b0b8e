#pragma once
// Numbers read from texts.
#include <cstdint>
#include <string>
#include <string_view>

namespace tavo {

// Reads a text the way the C library's text-to-number conversion (atof) does, after full-width
// characters (U+FF01-U+FF5E, and the full-width space) are turned into their ASCII forms:
// leading blanks skipped, a text that does not begin with a number reads as 0. Decimal forms
// only (no hexadecimal, infinity or NaN), so every platform reads the same; a value too large
// for a double reads as HUGE_VAL (with its sign), one too small as 0.
double number(std::string_view text);

enum class NumberBase { Hexadecimal = 0, Decimal = 1, Octal = 2, Binary = 3 };

// Lower-cases the text and adds, from its last character to its first, digit value x base^k.
// Characters that are not digits of the base add nothing but still count in k (a double-byte
// character counts once). Wraps like a 32-bit integer.
std::int32_t textToNumber(std::string_view text, NumberBase base = NumberBase::Decimal);

// Reads the text two bytes at a time, each pair a hexadecimal number (textToNumber) whose low
// 8 bits give one byte; a last single byte is read alone. "2E72737263" gives ".rsrc".
std::string hexToBytes(std::string_view text);

}  // namespace tavo
