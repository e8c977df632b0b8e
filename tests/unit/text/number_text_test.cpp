// Numbers read from texts: icon indexes from the registry and desktop.ini, the hexadecimal
// texts of the resource reader.
#include "text/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace tavo {
namespace {

TEST(NumberText, NumberReadsLikeAtofAfterFullWidthForms) {
  struct Row {
    const char* text;
    double value;
  };
  const Row rows[] = {
      {"79", 79},
      {"-32516", -32516},
      {"+7", 7},
      {" \t\n42,1", 42},
      {"  -3.5e2x", -350},
      {".5", 0.5},
      {"5.", 5},
      {"1e", 1},     // an exponent needs a digit
      {"1e+", 1},
      {"2E-1", 0.2},
      {"", 0},
      {"-", 0},
      {".", 0},
      {"abc", 0},
      {"0x1A", 0},   // decimal forms only
      {"inf", 0},
      {"１２６", 126},       // full-width digits
      {"－４", -4},
      {"３．５", 3.5},
      {"　５", 5},           // the full-width space is a blank
      {"１埃", 1},
      {"埃１", 0},           // 埃 B0A3 followed by １ A3B1: no full-width form across them
      {"\x81\x30\x81\x30" "5", 0},
  };
  for (const Row& r : rows) EXPECT_DOUBLE_EQ(number(r.text), r.value) << r.text;
}

TEST(NumberText, NumberOutOfRange) {
  EXPECT_EQ(number("1e999"), HUGE_VAL);
  EXPECT_EQ(number("-1e999"), -HUGE_VAL);
  EXPECT_EQ(number("1e-999"), 0.0);
  EXPECT_EQ(number("0.0000001e-400"), 0.0);
  EXPECT_EQ(number("0e99999999999"), 0.0);
  EXPECT_EQ(number(std::string(400, '9')), HUGE_VAL);
}

TEST(NumberText, TextToNumber) {
  struct Row {
    const char* text;
    NumberBase base;
    std::int32_t value;
  };
  const Row rows[] = {
      {"123", NumberBase::Decimal, 123},
      {"ff", NumberBase::Hexadecimal, 255},
      {"FF", NumberBase::Hexadecimal, 255},
      {"2E", NumberBase::Hexadecimal, 46},
      {"777", NumberBase::Octal, 511},
      {"8", NumberBase::Octal, 0},
      {"1011", NumberBase::Binary, 11},
      {"12a4", NumberBase::Decimal, 1204},  // a non-digit adds nothing but keeps its place
      {"1圽2", NumberBase::Decimal, 102},   // a double-byte character is one place
      {"", NumberBase::Decimal, 0},
      {"ffffffff", NumberBase::Hexadecimal, -1},
      {"100000000", NumberBase::Hexadecimal, 0},  // wraps like a 32-bit integer
      {"4294967297", NumberBase::Decimal, 1},
  };
  for (const Row& r : rows) EXPECT_EQ(textToNumber(r.text, r.base), r.value) << r.text;
  EXPECT_EQ(textToNumber("42"), 42);
}

TEST(NumberText, HexToBytes) {
  EXPECT_EQ(hexToBytes("2E72737263"), ".rsrc");
  EXPECT_EQ(hexToBytes("00000000"), std::string(4, '\0'));
  EXPECT_EQ(hexToBytes("fF"), "\xFF");
  EXPECT_EQ(hexToBytes("abc"), "\xAB\x0C");  // a last single digit is read alone
  EXPECT_EQ(hexToBytes("1g"), "\x10");
  EXPECT_EQ(hexToBytes(""), "");
}

}  // namespace
}  // namespace tavo
