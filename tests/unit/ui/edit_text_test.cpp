// The single-line editor's text model.
#include <gtest/gtest.h>

#include "ui/edit_text.h"

namespace tavo {
namespace {

EditText at(std::u16string text, std::size_t caret, std::size_t anchor) {
  return {std::move(text), caret, anchor};
}

TEST(EditText, CaretMotionsWithAndWithoutShift) {
  struct Case {
    const char* name;
    EditText start;
    CaretMotion motion;
    Selecting selecting;
    std::size_t caret;
    std::size_t anchor;
  };
  const Case cases[] = {
      {"left", at(u"abc", 2, 2), CaretMotion::Left, Selecting::No, 1, 1},
      {"left at start", at(u"abc", 0, 0), CaretMotion::Left, Selecting::No, 0, 0},
      {"shift+left extends", at(u"abc", 2, 2), CaretMotion::Left, Selecting::Yes, 1, 2},
      {"left collapses a selection to its start", at(u"abcd", 3, 1), CaretMotion::Left,
       Selecting::No, 1, 1},
      {"right collapses to its end", at(u"abcd", 1, 3), CaretMotion::Right, Selecting::No, 3, 3},
      {"shift+home", at(u"abcd", 3, 3), CaretMotion::Home, Selecting::Yes, 0, 3},
      {"end", at(u"abcd", 1, 1), CaretMotion::End, Selecting::No, 4, 4},
      {"right over a surrogate pair", at(u"a\U0002A6A5b", 1, 1), CaretMotion::Right,
       Selecting::No, 3, 3},
      {"left over a surrogate pair", at(u"a\U0002A6A5b", 3, 3), CaretMotion::Left,
       Selecting::No, 1, 1},
  };
  for (const Case& c : cases) {
    EditText edit = c.start;
    moveCaret(edit, c.motion, c.selecting);
    EXPECT_EQ(edit.caret, c.caret) << c.name;
    EXPECT_EQ(edit.anchor, c.anchor) << c.name;
  }
}

TEST(EditText, DeletingAndInserting) {
  struct Case {
    const char* name;
    EditText start;
    void (*edit)(EditText&);
    std::u16string text;
    std::size_t caret;
  };
  const Case cases[] = {
      {"backspace", at(u"abc", 2, 2), deleteBackward, u"ac", 1},
      {"backspace at start", at(u"abc", 0, 0), deleteBackward, u"abc", 0},
      {"delete", at(u"abc", 1, 1), deleteForward, u"ac", 1},
      {"delete at end", at(u"abc", 3, 3), deleteForward, u"abc", 3},
      {"backspace removes the selection", at(u"abcde", 1, 4), deleteBackward, u"ae", 1},
      {"delete removes the selection", at(u"abcde", 4, 1), deleteForward, u"ae", 1},
      {"backspace takes a surrogate pair whole", at(u"a\U0002A6A5", 3, 3), deleteBackward, u"a", 1},
      {"delete takes a surrogate pair whole", at(u"\U0002A6A5b", 0, 0), deleteForward, u"b", 0},
      {"typing replaces the selection", at(u"abcde", 1, 4),
       [](EditText& e) { insertText(e, u"搜索"); }, u"a搜索e", 3},
      {"a paste keeps its first line", at(u"", 0, 0),
       [](EditText& e) { insertText(e, u"one\ntwo"); }, u"one", 3},
  };
  for (const Case& c : cases) {
    EditText edit = c.start;
    c.edit(edit);
    EXPECT_EQ(edit.text, c.text) << c.name;
    EXPECT_EQ(edit.caret, c.caret) << c.name;
    EXPECT_EQ(edit.anchor, c.caret) << c.name;
  }
}

// A box with a limit refuses what would take it past the limit, as a Windows edit box does: a
// paste keeps what fits, never half of a surrogate pair; replacing a selection makes room.
TEST(EditText, ALimitRefusesWhatDoesNotFit) {
  auto limited = [](std::u16string text, std::size_t caret, std::size_t anchor) {
    EditText edit = at(std::move(text), caret, anchor);
    edit.limit = 5;
    return edit;
  };
  struct Case {
    const char* name;
    EditText start;
    std::u16string inserted;
    std::u16string text;
    std::size_t caret;
  };
  const Case cases[] = {
      {"a paste keeps what fits", limited(u"ab", 1, 1), u"xyzw", u"axyzb", 4},
      {"typing into a full box", limited(u"abcde", 5, 5), u"f", u"abcde", 5},
      {"a selection makes room", limited(u"abcde", 1, 4), u"xyzw", u"axyze", 4},
      {"a pair is not cut in two", limited(u"abc", 3, 3), u"d𪚥", u"abcd", 4},
      {"a pair that fits", limited(u"abc", 3, 3), u"𪚥", u"abc𪚥", 5},
      {"a high half typed into the last unit", limited(u"abcd", 4, 4), u"\xD869", u"abcd", 4},
  };
  for (const Case& c : cases) {
    EditText edit = c.start;
    insertText(edit, c.inserted);
    EXPECT_EQ(edit.text, c.text) << c.name;
    EXPECT_EQ(edit.caret, c.caret) << c.name;
  }

  EditText set;
  set.limit = 3;
  setEditText(set, u"abcdef");
  EXPECT_EQ(set.text, u"abc");
  EditText shrunk = at(u"abcdef", 6, 1);
  setEditLimit(shrunk, 4);
  EXPECT_EQ(shrunk.text, u"abcd");
  EXPECT_EQ(shrunk.caret, 4u);
  EXPECT_EQ(shrunk.anchor, 4u);
}

TEST(EditText, CaretNeverLandsInsideASurrogatePair) {
  EditText edit = at(u"a\U0002A6A5b", 0, 0);
  placeCaret(edit, 2, Selecting::No);
  EXPECT_EQ(edit.caret, 1u);
  placeCaret(edit, 99, Selecting::No);
  EXPECT_EQ(edit.caret, 4u);
}

TEST(EditText, CaretAtXPicksTheNearestBoundary) {
  EditText edit = at(u"abcd", 0, 0);
  auto width = [](std::size_t units) { return static_cast<int>(units) * 10; };
  EXPECT_EQ(caretAtX(edit, -5, width), 0u);
  EXPECT_EQ(caretAtX(edit, 4, width), 0u);
  EXPECT_EQ(caretAtX(edit, 5, width), 1u);
  EXPECT_EQ(caretAtX(edit, 26, width), 3u);
  EXPECT_EQ(caretAtX(edit, 400, width), 4u);
}

TEST(EditText, CutGivesBackTheSelection) {
  EditText edit = at(u"C:\\Tools\\app.exe", 8, 2);
  EXPECT_EQ(cutSelection(edit), u"\\Tools");
  EXPECT_EQ(edit.text, u"C:\\app.exe");
  selectAll(edit);
  EXPECT_EQ(selectedText(edit), u"C:\\app.exe");
}

}  // namespace
}  // namespace tavo
