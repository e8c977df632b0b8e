// Every two-byte form, every four-byte form of the BMP and a sample of the supplementary planes:
// round trips everywhere, and on the host the same result as glibc's iconv, the reference the
// table was generated from.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "text/gb18030.h"

#ifndef _WIN32
#include <iconv.h>
#endif

namespace tavo {
namespace {

constexpr std::uint32_t BmpFourByteForms = 39420;      // 81 30 81 30 .. 84 31 A4 39
constexpr std::uint32_t SupplementaryLinear = 189000;  // 90 30 81 30 is U+10000

std::vector<std::string> twoByteForms() {
  std::vector<std::string> forms;
  for (int lead = 0x81; lead <= 0xFE; ++lead) {
    for (int trail = 0x40; trail <= 0xFE; ++trail) {
      if (trail != 0x7F) forms.push_back({char(lead), char(trail)});
    }
  }
  return forms;
}

std::string fourByteForm(std::uint32_t linear) {
  return {char(0x81 + linear / 12600), char(0x30 + linear / 1260 % 10),
          char(0x81 + linear / 10 % 126), char(0x30 + linear % 10)};
}

std::u16string utf16Of(char32_t code) {
  if (code < 0x10000) return std::u16string(1, char16_t(code));
  code -= 0x10000;
  return {char16_t(0xD800 + (code >> 10)), char16_t(0xDC00 + (code & 0x3FF))};
}

// Linear indexes of the supplementary sample: both ends and a stride through the planes.
std::vector<std::uint32_t> supplementarySample() {
  std::vector<std::uint32_t> sample{SupplementaryLinear, SupplementaryLinear + 0x10FFFF - 0x10000};
  for (std::uint32_t offset = 1; offset < 0x100000; offset += 997) {
    sample.push_back(SupplementaryLinear + offset);
  }
  return sample;
}

TEST(Gb18030Forms, EveryTwoByteFormIsOneCharacterAndRoundTrips) {
  for (const std::string& form : twoByteForms()) {
    std::u16string text = gbToUtf16(form);
    ASSERT_TRUE(text.size() == 1 || (text.size() == 2 && text[0] >= 0xD800))
        << std::hex << int(std::uint8_t(form[0])) << ' ' << int(std::uint8_t(form[1]));
    EXPECT_EQ(utf16ToGb(text), form);
  }
}

TEST(Gb18030Forms, BmpFourByteFormsRoundTripOrAreReplacedWhole) {
  int unmapped = 0;
  for (std::uint32_t linear = 0; linear < BmpFourByteForms; ++linear) {
    std::string form = fourByteForm(linear);
    std::u16string text = gbToUtf16(form);
    if (text == std::u16string(4, u'\xFFFD')) {
      ++unmapped;
      continue;
    }
    ASSERT_EQ(text.size(), 1u) << linear;
    EXPECT_EQ(utf16ToGb(text), form) << linear;
  }
  EXPECT_LT(unmapped, 100);  // the reference leaves a handful of forms out, not whole ranges
}

// The reference decodes these four-byte forms and the two-byte forms FE51, FE52, FE53, FE6C,
// FE76 and FE91 to the same characters, and writes the two-byte forms.
TEST(Gb18030Forms, SupplementaryFormsAreLinearAndRoundTrip) {
  const std::u32string hasTwoByteForm =
      U"\U00020087\U00020089\U000200CC\U000215D7\U0002298F\U000241FE";
  for (std::uint32_t linear : supplementarySample()) {
    char32_t code = 0x10000 + (linear - SupplementaryLinear);
    std::string form = fourByteForm(linear);
    ASSERT_EQ(gbToUtf16(form), utf16Of(code)) << std::hex << std::uint32_t(code);
    if (hasTwoByteForm.find(code) == std::u32string::npos) {
      EXPECT_EQ(utf16ToGb(utf16Of(code)), form) << std::hex << std::uint32_t(code);
    }
  }
  EXPECT_EQ(gbToUtf16("\x95\x32\x90\x31"), utf16Of(0x20087));
  EXPECT_EQ(utf16ToGb(utf16Of(0x20087)), "\xFE\x51");
  EXPECT_EQ(gbToUtf16("\xE3\x32\x9A\x35"), utf16Of(0x10FFFF));
}

#ifndef _WIN32

class Iconv {
 public:
  Iconv(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
  ~Iconv() {
    if (cd_ != iconv_t(-1)) iconv_close(cd_);
  }
  Iconv(const Iconv&) = delete;
  Iconv& operator=(const Iconv&) = delete;

  bool ok() const { return cd_ != iconv_t(-1); }

  // The converted bytes, or nothing when glibc refuses any of the input.
  std::optional<std::string> convert(std::string_view in) {
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    std::string input(in);
    char out[64];
    char* inp = input.data();
    char* outp = out;
    std::size_t inLeft = input.size(), outLeft = sizeof out;
    if (iconv(cd_, &inp, &inLeft, &outp, &outLeft) == std::size_t(-1) || inLeft != 0) {
      return std::nullopt;
    }
    return std::string(out, outp);
  }

 private:
  iconv_t cd_;
};

std::string utf16Bytes(const std::u16string& text) {
  std::string bytes;
  for (char16_t unit : text) {
    bytes += char(unit & 0xFF);
    bytes += char(unit >> 8);
  }
  return bytes;
}

std::u16string fromUtf16Bytes(const std::string& bytes) {
  std::u16string text;
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
    text += char16_t(std::uint8_t(bytes[i]) | std::uint8_t(bytes[i + 1]) << 8);
  }
  return text;
}

class Gb18030AgainstIconv : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(decoder_.ok() && encoder_.ok()) << "glibc iconv lacks GB18030";
  }

  // Decoding the form and encoding the result both give what glibc gives; a form glibc
  // refuses is replaced byte by byte.
  void expectAgreement(const std::string& form) {
    std::u16string ours = gbToUtf16(form);
    std::optional<std::string> theirs = decoder_.convert(form);
    if (!theirs) {
      EXPECT_EQ(ours, std::u16string(form.size(), u'\xFFFD')) << hex(form);
      return;
    }
    ASSERT_EQ(ours, fromUtf16Bytes(*theirs)) << hex(form);
    EXPECT_EQ(utf16ToGb(ours), encoder_.convert(utf16Bytes(ours)).value_or("?")) << hex(form);
  }

  static std::string hex(const std::string& bytes) {
    static constexpr char Digits[] = "0123456789ABCDEF";
    std::string text;
    for (char c : bytes) {
      text += Digits[std::uint8_t(c) >> 4];
      text += Digits[std::uint8_t(c) & 15];
    }
    return text;
  }

  Iconv decoder_{"UTF-16LE", "GB18030"};
  Iconv encoder_{"GB18030", "UTF-16LE"};
};

TEST_F(Gb18030AgainstIconv, EveryTwoByteForm) {
  for (const std::string& form : twoByteForms()) expectAgreement(form);
}

TEST_F(Gb18030AgainstIconv, EveryBmpFourByteForm) {
  for (std::uint32_t linear = 0; linear < BmpFourByteForms; ++linear) {
    expectAgreement(fourByteForm(linear));
  }
}

TEST_F(Gb18030AgainstIconv, SupplementarySampleAndFormsPastTheEnds) {
  for (std::uint32_t linear : supplementarySample()) expectAgreement(fourByteForm(linear));
  for (std::uint32_t linear : {BmpFourByteForms, BmpFourByteForms + 1, SupplementaryLinear - 1,
                               SupplementaryLinear + 0x100000, 126u * 12600 - 1}) {
    expectAgreement(fourByteForm(linear));
  }
}

// Encoding every BMP code point, the surrogates aside, gives glibc's bytes, or "?" where glibc
// has no form.
TEST_F(Gb18030AgainstIconv, EveryBmpCodePointEncodes) {
  for (char32_t code = 0; code < 0x10000; ++code) {
    if (code >= 0xD800 && code < 0xE000) continue;
    std::u16string text(1, char16_t(code));
    ASSERT_EQ(utf16ToGb(text), encoder_.convert(utf16Bytes(text)).value_or("?"))
        << std::hex << std::uint32_t(code);
  }
}

#endif  // _WIN32

}  // namespace
}  // namespace tavo
