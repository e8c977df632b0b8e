#include "ui/ui_label.h"

namespace tavo {

void UiLabel::create(NativeWindow parent, Rect rect, std::string_view text, std::uint32_t colour,
                     FontSpec font, TextAlign align) {
  text_.assign(text);
  colour_ = colour;
  font_ = std::move(font);
  align_ = align;
  place(parent, rect);
}

void UiLabel::setText(std::string_view text) {
  if (text == text_.bytes) return;
  text_.assign(text);
  invalidate();
}

void UiLabel::setFontFamily(std::string_view family) {
  font_.family.assign(family);
  invalidate();
}

void UiLabel::setFontSize(int pixels) {
  font_.size = pixels;
  invalidate();
}

void UiLabel::setColour(std::uint32_t colour) {
  colour_ = colour;
  invalidate();
}

void UiLabel::paint(Canvas& canvas, Rect) {
  if (text_.wide.empty()) return;
  canvas.drawText(text_.wide, rect(), font_, colour_, {align_, false, 0, 0});
}

}  // namespace tavo
