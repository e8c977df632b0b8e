#pragma once
// A text kept both as the program's GBK bytes and as the UTF-16 the drawing layer wants, so the
// conversion happens once, when the text is set.
#include <string>
#include <string_view>

namespace tavo {

struct GbkText {
  std::string bytes;
  std::u16string wide;

  void assign(std::string_view gb);
  void assignWide(std::u16string_view text);
};

}  // namespace tavo
