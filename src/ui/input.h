#pragma once
// Keys as the elements see them; the window layer translates its virtual-key codes.

namespace tavo {

enum class Key { Other, Left, Right, Home, End, Backspace, Delete, Enter, Escape, Tab, Space,
                 Up, Down, A, C, V, X, Z };

struct KeyPress {
  Key key = Key::Other;
  bool shift = false;
  bool control = false;
};

}  // namespace tavo
