#include "app/win32/main_keyboard.h"

#include <windows.h>

#include "app/win32/global_hot_key.h"
#include "app/win32/launcher.h"
#include "app/win32/program_dialog.h"
#include "catalogue/live_search.h"
#include "generated/builtin_pictures.h"
#include "platform/win32/window_subclass.h"
#include "text/path_text.h"
#include "ui/win32/ui_message_box.h"

namespace tavo {

// The grid as the live search drives it, and what the keys remember between messages.
struct MainKeyboard : SearchGrid {
  explicit MainKeyboard(Launcher& launcher)
      : l(launcher), search(launcher.state.launcher.currentCategory, *launcher.store, launcher.files,
               launcher.runs, *this) {}

  void showOnly(const std::vector<int>& items) override { l.iconGrid.showOnly(items); }
  void showAll() override { l.iconGrid.showAll(); }
  void showAgain(const std::vector<int>& items) override { l.iconGrid.showOnlyAgain(items); }
  bool filtered() override { return l.iconGrid.filtered(); }
  int keyboardSelection() override { return l.iconGrid.keyboardSelection(); }
  int firstShown() override { return l.iconGrid.shownItem(1); }

  Launcher& l;
  LiveSearch search;
  bool composing = false;  // an input method is composing: the box waits for its result
};

namespace {

constexpr UINT_PTR KeyboardSubclass = 0x4B59;
constexpr int YesCode = 5;  // "是" of the yes/no message box
constexpr int YesNoButtons = 4, QuestionIcon = 32;
constexpr char DeleteQuestion[] = "要删除“%s”吗？";

bool down(int virtualKey) { return (GetKeyState(virtualKey) & 0x8000) != 0; }

std::string typedText(Launcher& l) {
  std::string text = l.searchBox().text();
  return text == SearchPrompt ? std::string() : text;
}

bool searchFocused(Launcher& l) { return l.mainHost.tree().focus() == &l.searchBox(); }

void focusSearch(Launcher& l) { l.mainHost.tree().setFocus(&l.searchBox()); }

// The box's text changed by the user: filter the grid, unless an input method is still
// composing (its result arrives as characters and ends the composition).
void textMaybeChanged(MainKeyboard& k) {
  if (k.composing) return;
  const std::string text = typedText(k.l);
  if (text != k.search.shownText()) k.search.textChanged(text);
}

// The entry the keys act on: the keyboard's selection, else the first match of the typed text.
int chosenEntry(MainKeyboard& k) { return k.search.entryToRun(typedText(k.l)); }

const std::string* entryPath(Launcher& l, int index) {
  const std::vector<std::string>& list = l.store->listOf(l.state.launcher.currentCategory);
  return index >= 1 && index <= static_cast<int>(list.size()) ? &list[index - 1] : nullptr;
}

void runChosen(MainKeyboard& k, RunAs how) { k.l.commands->runEntry(chosenEntry(k), how); }

void escape(MainKeyboard& k) {
  const bool hadText = !typedText(k.l).empty();
  const bool hadFilter = k.search.clear();
  if (hadText) k.l.searchBox().setText("");
  if (!hadText && !hadFilter) ShowWindow(k.l.window, SW_MINIMIZE);
}

void renameChosen(MainKeyboard& k) {
  const int index = chosenEntry(k);
  if (entryPath(k.l, index) == nullptr) return;
  k.l.state.launcher.pointedIndex = index;
  openProgramDialog(k.l);
}

bool confirmDelete(Launcher& l, int index) {
  const std::string name = entryName(*entryPath(l, index));
  std::string text = DeleteQuestion;
  text.replace(text.find("%s"), 2, name);
  MessageBoxOptions box;
  box.owner = l.window;
  box.text = text;
  box.buttonSet = YesNoButtons;
  box.icon = QuestionIcon;
  box.background = DefaultBackground;
  box.opacity = 220;
  return UiMessageBox::show(box) == YesCode;
}

void deleteChosen(MainKeyboard& k) {
  const int index = chosenEntry(k);
  const std::string* chosen = entryPath(k.l, index);
  if (chosen == nullptr) return;
  const std::string path = *chosen;
  if (!confirmDelete(k.l, index)) return;
  // The box ran its own loop: the entry is removed only if it still stands at that index.
  const std::string* now = entryPath(k.l, index);
  if (now != nullptr && *now == path) k.l.commands->deleteItem(index);
}

void switchCategory(MainKeyboard& k, int category) {
  k.l.commands->switchCategory(category);
  const std::string text = typedText(k.l);
  if (!text.empty()) k.search.textChanged(text);
}

void toggleFocus(MainKeyboard& k) {
  if (searchFocused(k.l)) {
    k.l.mainHost.tree().setFocus(nullptr);
    if (k.l.iconGrid.keyboardSelection() == 0) k.l.iconGrid.moveKeyboardSelection(GridMove::Home);
  } else {
    focusSearch(k.l);
  }
}

// Moves that the search box would otherwise take for its caret stay with it while it has the
// focus; the others always move the grid's selection.
bool moveSelection(MainKeyboard& k, WPARAM key) {
  GridMove move;
  switch (key) {
    case VK_UP: move = GridMove::Up; break;
    case VK_DOWN: move = GridMove::Down; break;
    case VK_PRIOR: move = GridMove::PageUp; break;
    case VK_NEXT: move = GridMove::PageDown; break;
    case VK_LEFT: move = GridMove::Left; break;
    case VK_RIGHT: move = GridMove::Right; break;
    case VK_HOME: move = GridMove::Home; break;
    case VK_END: move = GridMove::End; break;
    default: return false;
  }
  const bool caretKey = key == VK_LEFT || key == VK_RIGHT || key == VK_HOME || key == VK_END;
  if (caretKey && searchFocused(k.l)) return false;
  k.l.iconGrid.moveKeyboardSelection(move);
  return true;
}

// True when the key was the launcher's; the host never sees it then.
bool keyDown(MainKeyboard& k, WPARAM key) {
  const bool control = down(VK_CONTROL), shift = down(VK_SHIFT), alt = down(VK_MENU);
  if (alt) return false;
  switch (key) {
    case VK_RETURN:
      runChosen(k, control && shift ? RunAs::Administrator : RunAs::User);
      return true;
    case VK_ESCAPE: escape(k); return true;
    case VK_TAB: if (control) return false; toggleFocus(k); return true;
    case VK_F2: renameChosen(k); return true;
    case VK_DELETE:
      if (searchFocused(k.l) && !typedText(k.l).empty()) return false;  // the box's own key
      deleteChosen(k);
      return true;
    case '1': case '2': case '3': case '4':
      if (!control || shift) return false;
      switchCategory(k, static_cast<int>(key - '0'));
      return true;
    default: return moveSelection(k, key);
  }
}

// A printable character goes into the search box, which takes the focus for it; the prompt the
// box starts with gives way to the first character typed.
void characterArrives(Launcher& l, WPARAM unit) {
  if (unit < 0x20 || unit == 0x7F) return;
  if (!searchFocused(l)) focusSearch(l);
  if (l.searchBox().text() == SearchPrompt) l.searchBox().setText("");
}

LRESULT CALLBACK keyboardProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                              DWORD_PTR data) {
  MainKeyboard& k = *reinterpret_cast<MainKeyboard*>(data);
  switch (message) {
    case WM_KEYDOWN:
      if (keyDown(k, wParam)) return 0;
      break;
    case WM_CHAR:
    case WM_IME_CHAR:
      if (wParam == '\r' || wParam == 0x1B || wParam == '\t') return 0;  // taken as keys
      characterArrives(k.l, wParam);
      break;
    case WM_IME_STARTCOMPOSITION:
      k.composing = true;
      break;
    case WM_IME_ENDCOMPOSITION:
      k.composing = false;
      break;
    case WM_HOTKEY:
      if (wParam != HotKeyId) break;
      hotKeyPressed(k.l);
      return 0;
    case HotKeyTakenMessage:
      tellHotKeyTaken(k.l);
      return 0;
    case WM_NCDESTROY:
      unregisterGlobalHotKey(window);
      win32::removeWindowProcedure(window, keyboardProc, KeyboardSubclass);
      return win32::callNextWindowProcedure(window, message, wParam, lParam);
    default:
      return win32::callNextWindowProcedure(window, message, wParam, lParam);
  }
  const LRESULT result = win32::callNextWindowProcedure(window, message, wParam, lParam);
  textMaybeChanged(k);
  return result;
}

}  // namespace

void attachKeyboard(Launcher& l) {
  l.keyboard = std::make_shared<MainKeyboard>(l);
  win32::addWindowProcedure(l.window, keyboardProc, KeyboardSubclass,
                            reinterpret_cast<DWORD_PTR>(l.keyboard.get()));
  registerGlobalHotKey(l);
}

void entriesReloaded(Launcher& l) {
  if (l.keyboard) l.keyboard->search.entriesChanged();
}

}  // namespace tavo
