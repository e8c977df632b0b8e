#pragma once
// The global hot key that summons the launcher, as the settings file keeps it: key "ReJian" of
// section "Tavo", a text such as "Alt+Space" or "Ctrl+Shift+K". A file without the key, or with
// a text that names no key, means the default Alt+Space, so older files keep working; "None"
// turns the hot key off.
#include <optional>
#include <string>
#include <string_view>

namespace tavo {

inline constexpr std::string_view HotKeyKey = "ReJian";

// Modifier bits and key codes have the values of the Windows RegisterHotKey call.
enum HotKeyModifier : unsigned { ModAlt = 1, ModControl = 2, ModShift = 4, ModWin = 8 };

struct HotKey {
  unsigned modifiers = ModAlt;
  unsigned virtualKey = 0x20;  // Space
  friend bool operator==(const HotKey&, const HotKey&) = default;
};

inline constexpr HotKey DefaultHotKey{};

// The hot key a setting names; nothing for "None". Names are matched without letter case and
// blanks around the parts are ignored: modifiers Ctrl (Control), Alt, Shift, Win, then one key:
// a letter, a digit, F1..F24, Space, Tab, Enter, Esc, Home, End, Insert, Delete, PageUp,
// PageDown, Up, Down, Left, Right, or a backquote. A key needs at least one modifier.
std::optional<HotKey> hotKeyFromSetting(std::string_view text);

// The setting's text of a hot key ("Alt+Space"), for messages.
std::string hotKeyText(const HotKey& key);

}  // namespace tavo
