#pragma once
// UiEdit: a single-line edit box with caret, selection, clipboard and the shared right-click
// menu.
#include <cstdint>
#include <string>
#include <string_view>

#include "ui/edit_text.h"
#include "ui/element.h"

namespace tavo {

struct EditLook {
  std::uint32_t textColour = 0xE6000000;   // black at alpha 230
  std::uint32_t background = 0xA0FFFFFF;   // white at alpha 160
  FontSpec font;
  std::uint32_t frameStyle = 0x50000000;   // a one-pixel frame of black at alpha 80
};

inline constexpr int EditPadding = 4;

class UiEdit : public Element {
 public:
  void create(NativeWindow parent, Rect rect, std::string_view text = {}, EditLook look = {});
  void setText(std::string_view text);
  std::string text() const;
  // The most UTF-16 units the box holds (see EditText::limit); text beyond it is cut.
  void setLimit(std::size_t units);
  const EditText& editText() const { return edit_; }

  // The commands of the shared menu and of the keyboard.
  void cut();
  void copy();
  void paste();
  void selectEverything();

  void paint(Canvas& canvas, Rect area) override;
  bool takesPointer() const override { return true; }
  bool takesFocus() const override { return true; }
  PointerShape pointerShape() const override { return PointerShape::TextBeam; }
  Rect inputCaret() const override;
  void pointerMoved(Point p) override;
  void leftPressed(Point p) override;
  void leftDoubleClicked(Point p) override;
  void leftReleased(Point p) override;
  void rightReleased(Point p) override;
  void keyPressed(KeyPress key) override;
  void charTyped(char16_t unit) override;
  void focusChanged(bool focused) override;

 private:
  int prefixWidth(std::size_t units) const;
  std::size_t caretAt(Point p) const;
  void changed();  // keeps the caret in view and repaints
  Rect textBox() const;

  EditText edit_;
  EditLook look_;
  bool focused_ = false;
  bool selecting_ = false;  // the left button is dragging a selection
  int scroll_ = 0;          // how far the text is scrolled left
};

}  // namespace tavo
