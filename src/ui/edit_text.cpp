#include "ui/edit_text.h"

#include <algorithm>

namespace tavo {

namespace {

bool isHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool isLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

void removeSelection(EditText& edit) {
  std::size_t start = edit.selectionStart();
  edit.text.erase(start, edit.selectionEnd() - start);
  edit.caret = edit.anchor = start;
}

// The longest start of text that fits in room units without ending inside a surrogate pair. A
// high surrogate typed into the last unit is refused too: its other half would not fit.
std::u16string_view fitting(std::u16string_view text, std::size_t room) {
  if (text.size() < room) return text;
  std::size_t length = room;
  if (length > 0 && isHighSurrogate(text[length - 1])) --length;
  return text.substr(0, length);
}

}  // namespace

std::size_t nextCaretStop(std::u16string_view text, std::size_t position) {
  if (position >= text.size()) return text.size();
  if (isHighSurrogate(text[position]) && position + 1 < text.size() &&
      isLowSurrogate(text[position + 1])) {
    return position + 2;
  }
  return position + 1;
}

std::size_t previousCaretStop(std::u16string_view text, std::size_t position) {
  if (position == 0) return 0;
  position = std::min(position, text.size());
  if (position >= 2 && isLowSurrogate(text[position - 1]) && isHighSurrogate(text[position - 2])) {
    return position - 2;
  }
  return position - 1;
}

void setEditText(EditText& edit, std::u16string_view text) {
  edit.text.assign(fitting(text, edit.limit));
  edit.caret = edit.anchor = edit.text.size();
}

void setEditLimit(EditText& edit, std::size_t limit) {
  edit.limit = limit;
  if (edit.text.size() <= limit) return;
  edit.text = std::u16string(fitting(edit.text, limit));
  placeCaret(edit, edit.caret, Selecting::No);
}

void placeCaret(EditText& edit, std::size_t position, Selecting selecting) {
  position = std::min(position, edit.text.size());
  // Never between the halves of a pair.
  if (position > 0 && position < edit.text.size() && isLowSurrogate(edit.text[position]) &&
      isHighSurrogate(edit.text[position - 1])) {
    --position;
  }
  edit.caret = position;
  if (selecting == Selecting::No) edit.anchor = position;
}

void moveCaret(EditText& edit, CaretMotion motion, Selecting selecting) {
  // Without Shift, Left and Right first collapse a selection onto its own edge.
  if (selecting == Selecting::No && edit.hasSelection() &&
      (motion == CaretMotion::Left || motion == CaretMotion::Right)) {
    placeCaret(edit, motion == CaretMotion::Left ? edit.selectionStart() : edit.selectionEnd(),
               Selecting::No);
    return;
  }
  std::size_t target = edit.caret;
  switch (motion) {
    case CaretMotion::Left: target = previousCaretStop(edit.text, edit.caret); break;
    case CaretMotion::Right: target = nextCaretStop(edit.text, edit.caret); break;
    case CaretMotion::Home: target = 0; break;
    case CaretMotion::End: target = edit.text.size(); break;
  }
  placeCaret(edit, target, selecting);
}

void selectAll(EditText& edit) {
  edit.anchor = 0;
  edit.caret = edit.text.size();
}

std::u16string selectedText(const EditText& edit) {
  return edit.text.substr(edit.selectionStart(), edit.selectionEnd() - edit.selectionStart());
}

void insertText(EditText& edit, std::u16string_view text) {
  text = text.substr(0, std::min(text.find(u'\r'), text.find(u'\n')));
  removeSelection(edit);
  text = fitting(text, edit.limit - std::min(edit.limit, edit.text.size()));
  edit.text.insert(edit.caret, text);
  edit.caret = edit.anchor = edit.caret + text.size();
}

void deleteBackward(EditText& edit) {
  if (!edit.hasSelection()) edit.anchor = previousCaretStop(edit.text, edit.caret);
  removeSelection(edit);
}

void deleteForward(EditText& edit) {
  if (!edit.hasSelection()) edit.anchor = nextCaretStop(edit.text, edit.caret);
  removeSelection(edit);
}

std::u16string cutSelection(EditText& edit) {
  std::u16string cut = selectedText(edit);
  removeSelection(edit);
  return cut;
}

}  // namespace tavo
