#pragma once
// UiButton: a push button with a centred text and one picture per state.
#include <cstdint>
#include <memory>
#include <string_view>

#include "ui/element.h"
#include "ui/gbk_text.h"
#include "ui/pointer_press.h"
#include "ui/toolkit_services.h"

namespace tavo {

enum class ButtonState { Normal = 0, Pointed = 1, Pressed = 2, Disabled = 3 };

inline constexpr int ButtonCornerRadius = 5;

class UiButton : public Element {
 public:
  void create(NativeWindow parent, Rect rect, std::uint32_t textColour = 0xD2000000,
              FontSpec font = {}, bool rounded = false);
  void setText(std::string_view text);
  const std::string& text() const { return text_.bytes; }
  // The picture stretched over the button in a state; empty bytes remove it.
  void setStatePicture(ButtonState state, PictureBytes picture);
  void setEnabled(bool enabled);
  bool enabled() const { return enabled_; }
  ButtonState state() const;

  void paint(Canvas& canvas, Rect area) override;
  bool takesPointer() const override { return true; }
  bool takesFocus() const override { return enabled_; }
  bool focusOnClick() const override { return false; }
  void keyPressed(KeyPress key) override;
  void focusChanged(bool focused) override;
  void pointerMoved(Point p) override;
  void pointerLeft() override;
  void leftPressed(Point p) override;
  void leftReleased(Point p) override;

 private:
  GbkText text_;
  std::uint32_t textColour_ = 0xD2000000;
  FontSpec font_;
  bool rounded_ = false;
  bool enabled_ = true;
  bool focused_ = false;
  std::shared_ptr<Picture> pictures_[4];
  PointerPress press_;
};

}  // namespace tavo
