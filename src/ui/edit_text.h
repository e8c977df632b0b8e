#pragma once
// The text, caret and selection of a single-line edit box, in UTF-16 units. The caret never
// stands inside a surrogate pair, and a pair is deleted whole.
#include <cstddef>
#include <string>
#include <string_view>

namespace tavo {

struct EditText {
  std::u16string text;
  std::size_t caret = 0;
  std::size_t anchor = 0;  // the other end of the selection; equal to caret when none
  // The most units the box holds. Text typed, pasted or set beyond it is refused, as a Windows
  // edit box with a limit does: a paste keeps the part that fits, never half a surrogate pair.
  std::size_t limit = static_cast<std::size_t>(-1);

  bool hasSelection() const { return caret != anchor; }
  std::size_t selectionStart() const { return caret < anchor ? caret : anchor; }
  std::size_t selectionEnd() const { return caret < anchor ? anchor : caret; }
};

enum class CaretMotion { Left, Right, Home, End };
enum class Selecting { No, Yes };

void setEditText(EditText& edit, std::u16string_view text);  // caret at the end
// Sets the limit; text already beyond it is cut to it.
void setEditLimit(EditText& edit, std::size_t limit);
void moveCaret(EditText& edit, CaretMotion motion, Selecting selecting);
void placeCaret(EditText& edit, std::size_t position, Selecting selecting);
void selectAll(EditText& edit);
std::u16string selectedText(const EditText& edit);
// Replaces the selection (or inserts at the caret). Line breaks and what follows the first one
// are dropped: the box holds one line. So is what would take the text past its limit.
void insertText(EditText& edit, std::u16string_view text);
void deleteBackward(EditText& edit);  // Backspace
void deleteForward(EditText& edit);   // Delete
// Removes the selection and gives it back (Cut).
std::u16string cutSelection(EditText& edit);

// The caret position nearest to x, given the width of each prefix: prefixWidth(i) is the width
// of the first i units.
template <typename PrefixWidth>
std::size_t caretAtX(const EditText& edit, int x, PrefixWidth prefixWidth);

std::size_t nextCaretStop(std::u16string_view text, std::size_t position);
std::size_t previousCaretStop(std::u16string_view text, std::size_t position);

template <typename PrefixWidth>
std::size_t caretAtX(const EditText& edit, int x, PrefixWidth prefixWidth) {
  std::size_t best = 0;
  int previous = 0;
  for (std::size_t i = 0; i < edit.text.size();) {
    std::size_t next = nextCaretStop(edit.text, i);
    int width = prefixWidth(next);
    if (x < (previous + width) / 2) return best;
    best = next;
    previous = width;
    i = next;
  }
  return best;
}

}  // namespace tavo
