#include "ui/ui_edit.h"

#include <algorithm>

#include "text/gb18030.h"
#include "ui/frame_style.h"
#include "ui/toolkit_services.h"

namespace tavo {

void UiEdit::create(NativeWindow parent, Rect rect, std::string_view text, EditLook look) {
  look_ = std::move(look);
  setEditText(edit_, gbToUtf16(text));
  edit_.caret = edit_.anchor = 0;
  scroll_ = 0;
  focused_ = selecting_ = false;
  place(parent, rect);
}

void UiEdit::setText(std::string_view text) {
  setEditText(edit_, gbToUtf16(text));
  changed();
}

void UiEdit::setLimit(std::size_t units) {
  setEditLimit(edit_, units);
  changed();
}

std::string UiEdit::text() const { return utf16ToGb(edit_.text); }

Rect UiEdit::textBox() const {
  Rect r = rect();
  return {r.x + EditPadding, r.y, std::max(0, r.width - 2 * EditPadding), r.height};
}

int UiEdit::prefixWidth(std::size_t units) const {
  if (units == 0) return 0;
  return measureText(std::u16string_view(edit_.text).substr(0, units), look_.font).width;
}

std::size_t UiEdit::caretAt(Point p) const {
  int x = p.x - textBox().x + scroll_;
  return caretAtX(edit_, x, [this](std::size_t units) { return prefixWidth(units); });
}

Rect UiEdit::inputCaret() const {
  Rect box = textBox();
  int height = look_.font.size + 4;
  return {box.x + prefixWidth(edit_.caret) - scroll_, box.y + (box.height - height) / 2, 1, height};
}

void UiEdit::changed() {
  int caretX = prefixWidth(edit_.caret);
  int visible = textBox().width;
  if (caretX - scroll_ > visible) scroll_ = caretX - visible;
  if (caretX < scroll_) scroll_ = caretX;
  scroll_ = std::max(0, std::min(scroll_, std::max(0, prefixWidth(edit_.text.size()) - visible)));
  if (caretX < scroll_) scroll_ = caretX;
  invalidate();
}

void UiEdit::paint(Canvas& canvas, Rect area) {
  Rect r = rect();
  if (look_.background != 0) canvas.fillRect(r, look_.background);
  Rect box = textBox();
  canvas.setClip(intersection(area, box));
  int origin = box.x - scroll_;
  if (focused_ && edit_.hasSelection()) {
    int from = prefixWidth(edit_.selectionStart());
    int to = prefixWidth(edit_.selectionEnd());
    canvas.fillRect({origin + from, r.y + 3, to - from, r.height - 6}, 0x803399FF);
  }
  int textWidth = prefixWidth(edit_.text.size()) + look_.font.size;
  canvas.drawText(edit_.text, {origin, r.y, textWidth, r.height}, look_.font, look_.textColour,
                  {TextAlign::Left, true, 0, 0});
  if (focused_) canvas.fillRect(inputCaret(), look_.textColour | 0xFF000000);
  canvas.setClip(area);
  drawFrame(canvas, r, frameLook(look_.frameStyle, FlatFrameColour));
}

void UiEdit::leftPressed(Point p) {
  placeCaret(edit_, caretAt(p), Selecting::No);
  selecting_ = true;
  changed();
}

void UiEdit::leftDoubleClicked(Point) {
  selectAll(edit_);
  selecting_ = false;
  changed();
}

void UiEdit::pointerMoved(Point p) {
  if (!selecting_) return;
  std::size_t position = caretAt(p);
  if (position == edit_.caret) return;
  placeCaret(edit_, position, Selecting::Yes);
  changed();
}

void UiEdit::leftReleased(Point) { selecting_ = false; }

void UiEdit::rightReleased(Point) {
  if (auto& menu = toolkitServices().popUpEditMenu) menu(*this);
}

void UiEdit::cut() {
  if (!edit_.hasSelection()) return;
  if (auto& write = toolkitServices().writeClipboard) write(selectedText(edit_));
  cutSelection(edit_);
  changed();
}

void UiEdit::copy() {
  if (!edit_.hasSelection()) return;
  if (auto& write = toolkitServices().writeClipboard) write(selectedText(edit_));
}

void UiEdit::paste() {
  auto& read = toolkitServices().readClipboard;
  if (!read) return;
  insertText(edit_, read());
  changed();
}

void UiEdit::selectEverything() {
  selectAll(edit_);
  changed();
}

void UiEdit::keyPressed(KeyPress key) {
  Selecting selecting = key.shift ? Selecting::Yes : Selecting::No;
  switch (key.key) {
    case Key::Left: moveCaret(edit_, CaretMotion::Left, selecting); break;
    case Key::Right: moveCaret(edit_, CaretMotion::Right, selecting); break;
    case Key::Home: moveCaret(edit_, CaretMotion::Home, selecting); break;
    case Key::End: moveCaret(edit_, CaretMotion::End, selecting); break;
    case Key::Backspace: deleteBackward(edit_); break;
    case Key::Delete: deleteForward(edit_); break;
    case Key::A: if (key.control) selectAll(edit_); break;
    case Key::C: if (key.control) copy(); return;
    case Key::X: if (key.control) cut(); return;
    case Key::V: if (key.control) paste(); return;
    default: return;
  }
  changed();
}

void UiEdit::charTyped(char16_t unit) {
  // Control characters (Backspace, Ctrl+letters, Enter, Tab, Escape, DEL) arrive here too;
  // the keys above handle them.
  if (unit < 0x20 || unit == 0x7F) return;
  insertText(edit_, std::u16string_view(&unit, 1));
  changed();
}

void UiEdit::focusChanged(bool focused) {
  focused_ = focused;
  selecting_ = false;
  invalidate();
}

}  // namespace tavo
