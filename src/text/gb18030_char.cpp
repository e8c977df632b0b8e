#include "text/gb18030_char.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <vector>

namespace tavo {

namespace {

// A run of four-byte forms of the BMP whose linear indexes and code points both go up by one.
struct FourByteRun {
  std::uint32_t firstLinear;
  char32_t firstCodePoint;
  std::uint32_t count;
};

#include "text/gb18030_table.inc"

constexpr unsigned TrailCount = 191;                   // 0x40..0xFE, a row of kTwoByteForms
constexpr std::uint32_t SupplementaryLinear = 189000;  // 90 30 81 30 is U+10000
constexpr char32_t Replacement = U'?';

bool isLead(int byte) { return byte >= 0x81 && byte <= 0xFE; }
bool isTrail(int byte) { return byte >= 0x40 && byte <= 0xFE && byte != 0x7F; }
bool isDigit(int byte) { return byte >= 0x30 && byte <= 0x39; }

char32_t twoByteCharacter(int lead, int trail) {
  return kTwoByteForms[(lead - 0x81) * TrailCount + (trail - 0x40)];
}

// 0 when the linear index of a four-byte form has no character.
char32_t fourByteCharacter(std::uint32_t linear) {
  if (linear >= SupplementaryLinear) {
    std::uint32_t offset = linear - SupplementaryLinear;
    return offset < 0x100000 ? char32_t(0x10000 + offset) : 0;
  }
  auto after = std::upper_bound(std::begin(kFourByteRuns), std::end(kFourByteRuns), linear,
                                [](std::uint32_t l, const FourByteRun& run) {
                                  return l < run.firstLinear;
                                });
  if (after == std::begin(kFourByteRuns)) return 0;
  const FourByteRun& run = *std::prev(after);
  return linear - run.firstLinear < run.count ? run.firstCodePoint + (linear - run.firstLinear)
                                              : 0;
}

// Where each code point is written: the first two-byte form in table order, else the first
// four-byte form of the BMP, else (beyond the BMP) the linear supplementary form. The generator
// checks this rule against glibc for every code point.
class FormIndex {
 public:
  FormIndex() {
    for (unsigned i = 0; i < std::size(kTwoByteForms); ++i) {
      char32_t code = kTwoByteForms[i];
      std::uint32_t form = (0x81 + i / TrailCount) << 8 | (0x40 + i % TrailCount);
      if (code >= 0x10000) {
        if (twoByteBeyondBmp(code) == 0) beyondBmp_.push_back({code, form});
      } else if (code != 0 && bmp_[code] == 0) {
        bmp_[code] = form;
      }
    }
    for (const FourByteRun& run : kFourByteRuns) {
      for (std::uint32_t k = 0; k < run.count; ++k) {
        std::uint32_t& form = bmp_[run.firstCodePoint + k];
        if (form == 0) form = FourByteFlag | (run.firstLinear + k);
      }
    }
  }

  void append(std::string& out, char32_t code) const {
    std::uint32_t form = 0;
    if (code < 0x10000) {
      form = bmp_[code];
    } else if (code <= 0x10FFFF) {
      form = twoByteBeyondBmp(code);
      if (form == 0) form = FourByteFlag | (SupplementaryLinear + (code - 0x10000));
    }
    if (form == 0) {
      out += char(Replacement);
    } else if (form & FourByteFlag) {
      appendFourByte(out, form & ~FourByteFlag);
    } else {
      out += char(form >> 8);
      out += char(form & 0xFF);
    }
  }

 private:
  static constexpr std::uint32_t FourByteFlag = 0x80000000u;

  struct BeyondBmp {
    char32_t code;
    std::uint32_t form;
  };

  static void appendFourByte(std::string& out, std::uint32_t linear) {
    out += char(0x81 + linear / 12600);
    out += char(0x30 + linear / 1260 % 10);
    out += char(0x81 + linear / 10 % 126);
    out += char(0x30 + linear % 10);
  }

  // The few two-byte forms of characters beyond the BMP (0 when the code point has none).
  std::uint32_t twoByteBeyondBmp(char32_t code) const {
    for (const BeyondBmp& entry : beyondBmp_) {
      if (entry.code == code) return entry.form;
    }
    return 0;
  }

  std::array<std::uint32_t, 0x10000> bmp_{};  // 0: no form
  std::vector<BeyondBmp> beyondBmp_;
};

const FormIndex& formIndex() {
  static const FormIndex index;
  return index;
}

DecodedChar invalid(std::size_t length) { return {0, length, false}; }

DecodedChar character(char32_t code, std::size_t length) {
  return code != 0 ? DecodedChar{code, length, true} : invalid(length);
}

}  // namespace

DecodedChar decodeGbChar(std::string_view gb, std::size_t pos) {
  auto byte = [&](std::size_t k) {
    return pos + k < gb.size() ? int(std::uint8_t(gb[pos + k])) : -1;
  };
  int lead = byte(0);
  if (lead < 0x80) return {char32_t(lead), 1, true};
  if (!isLead(lead)) return invalid(1);
  int second = byte(1);
  if (second < 0) return invalid(1);
  if (isTrail(second)) return character(twoByteCharacter(lead, second), 2);
  if (!isDigit(second)) return invalid(1);
  int third = byte(2);
  if (third < 0) return invalid(2);
  if (!isLead(third)) return invalid(1);
  int fourth = byte(3);
  if (fourth < 0) return invalid(3);
  if (!isDigit(fourth)) return invalid(1);
  std::uint32_t linear =
      ((std::uint32_t(lead - 0x81) * 10 + std::uint32_t(second - 0x30)) * 126 +
       std::uint32_t(third - 0x81)) * 10 + std::uint32_t(fourth - 0x30);
  return character(fourByteCharacter(linear), 4);
}

void appendGbChar(std::string& out, char32_t codePoint) {
  if (codePoint < 0x80) {
    out += char(codePoint);
  } else {
    formIndex().append(out, codePoint);
  }
}

}  // namespace tavo
