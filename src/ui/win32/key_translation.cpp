#include "ui/win32/key_translation.h"

namespace tavo::win32 {

namespace {

Key keyOf(WPARAM virtualKey) {
  switch (virtualKey) {
    case VK_LEFT: return Key::Left;
    case VK_RIGHT: return Key::Right;
    case VK_UP: return Key::Up;
    case VK_DOWN: return Key::Down;
    case VK_HOME: return Key::Home;
    case VK_END: return Key::End;
    case VK_BACK: return Key::Backspace;
    case VK_DELETE: return Key::Delete;
    case VK_RETURN: return Key::Enter;
    case VK_ESCAPE: return Key::Escape;
    case VK_TAB: return Key::Tab;
    case VK_SPACE: return Key::Space;
    case 'A': return Key::A;
    case 'C': return Key::C;
    case 'V': return Key::V;
    case 'X': return Key::X;
    case 'Z': return Key::Z;
    default: return Key::Other;
  }
}

}  // namespace

KeyPress translateKey(WPARAM virtualKey) {
  return {keyOf(virtualKey), (GetKeyState(VK_SHIFT) & 0x8000) != 0,
          (GetKeyState(VK_CONTROL) & 0x8000) != 0};
}

}  // namespace tavo::win32
