#pragma once
// UiLabel: one line of text, from the top of its rectangle.
#include <cstdint>
#include <string>
#include <string_view>

#include "ui/element.h"
#include "ui/gbk_text.h"

namespace tavo {

class UiLabel : public Element {
 public:
  void create(NativeWindow parent, Rect rect, std::string_view text = {},
              std::uint32_t colour = 0xD2000000, FontSpec font = {},
              TextAlign align = TextAlign::Left);
  // A text equal to the one shown causes no redraw.
  void setText(std::string_view text);
  const std::string& text() const { return text_.bytes; }
  void setFontFamily(std::string_view family);
  void setFontSize(int pixels);
  void setColour(std::uint32_t colour);

  void paint(Canvas& canvas, Rect area) override;

 private:
  GbkText text_;
  std::uint32_t colour_ = 0xD2000000;
  FontSpec font_;
  TextAlign align_ = TextAlign::Left;
};

}  // namespace tavo
