#include "ui/ui_button.h"

namespace tavo {

void UiButton::create(NativeWindow parent, Rect rect, std::uint32_t textColour, FontSpec font,
                      bool rounded) {
  textColour_ = textColour;
  font_ = std::move(font);
  rounded_ = rounded;
  press_ = {};
  place(parent, rect);
}

void UiButton::setText(std::string_view text) {
  if (text == text_.bytes) return;
  text_.assign(text);
  invalidate();
}

void UiButton::setStatePicture(ButtonState state, PictureBytes picture) {
  pictures_[static_cast<int>(state)] = decodePicture(picture);
  invalidate();
}

void UiButton::setEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  press_ = {};
  invalidate();
}

ButtonState UiButton::state() const {
  if (!enabled_) return ButtonState::Disabled;
  if (press_.pressed()) return ButtonState::Pressed;
  if (press_.over && !press_.held) return ButtonState::Pointed;
  return ButtonState::Normal;
}

void UiButton::paint(Canvas& canvas, Rect) {
  Rect r = rect();
  if (rounded_) canvas.clipRoundRect(r, ButtonCornerRadius);
  if (const auto& picture = pictures_[static_cast<int>(state())]) canvas.drawPicture(*picture, r);
  if (focused_) canvas.strokeRect({r.x + 3, r.y + 3, r.width - 6, r.height - 6}, 0x80000000, LineKind::Dashed);
  if (text_.wide.empty()) return;
  if (state() == ButtonState::Pressed) r = translated(r, 1, 1);
  std::uint32_t colour = enabled_ ? textColour_ : (textColour_ & 0x00FFFFFF) | 0x60000000;
  canvas.drawText(text_.wide, r, font_, colour, {TextAlign::Centre, true, 0, 0});
}

void UiButton::pointerMoved(Point p) {
  if (enabled_ && pressMoved(press_, rect().contains(p))) invalidate();
}

void UiButton::pointerLeft() {
  if (pressLeft(press_)) invalidate();
}

void UiButton::leftPressed(Point) {
  if (enabled_ && pressDown(press_)) invalidate();
}

void UiButton::leftReleased(Point p) {
  if (!enabled_) return;
  ReleaseResult result = pressUp(press_, rect().contains(p));
  if (result.lookChanged) invalidate();
  if (result.click) events().fire(ClickEvent);
}

}  // namespace tavo

namespace tavo {

void UiButton::keyPressed(KeyPress key) {
  if (enabled_ && (key.key == Key::Enter || key.key == Key::Space)) events().fire(ClickEvent);
}

void UiButton::focusChanged(bool focused) {
  focused_ = focused;
  invalidate();
}

}  // namespace tavo
