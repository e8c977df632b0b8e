#include "ui/win32/clipboard.h"

#include <windows.h>

#include <cstring>

namespace tavo::win32 {

namespace {

// Opens the clipboard for the scope; another program may hold it, so a few tries are made.
class OpenedClipboard {
 public:
  OpenedClipboard() {
    for (int attempt = 0; attempt < 5 && !open_; ++attempt) {
      open_ = OpenClipboard(GetActiveWindow()) != FALSE;
      if (!open_) Sleep(5);
    }
  }
  ~OpenedClipboard() { if (open_) CloseClipboard(); }
  OpenedClipboard(const OpenedClipboard&) = delete;
  OpenedClipboard& operator=(const OpenedClipboard&) = delete;
  bool open() const { return open_; }

 private:
  bool open_ = false;
};

}  // namespace

std::u16string readClipboardText() {
  if (!IsClipboardFormatAvailable(CF_UNICODETEXT)) return {};
  OpenedClipboard clipboard;
  if (!clipboard.open()) return {};
  HANDLE data = GetClipboardData(CF_UNICODETEXT);
  if (!data) return {};
  const auto* text = static_cast<const char16_t*>(GlobalLock(data));
  if (!text) return {};
  // Bounded by the block's size, in case the text lacks its terminator.
  std::size_t limit = GlobalSize(data) / sizeof(char16_t);
  std::size_t length = 0;
  while (length < limit && text[length] != 0) ++length;
  std::u16string result(text, length);
  GlobalUnlock(data);
  return result;
}

void writeClipboardText(std::u16string_view text) {
  OpenedClipboard clipboard;
  if (!clipboard.open()) return;
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(char16_t));
  if (!block) return;
  auto* target = static_cast<char16_t*>(GlobalLock(block));
  if (!target) {
    GlobalFree(block);
    return;
  }
  std::memcpy(target, text.data(), text.size() * sizeof(char16_t));
  target[text.size()] = 0;
  GlobalUnlock(block);
  EmptyClipboard();
  // On success the clipboard owns the block.
  if (!SetClipboardData(CF_UNICODETEXT, block)) GlobalFree(block);
}

}  // namespace tavo::win32
