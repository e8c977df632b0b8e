#include "app/hot_key_setting.h"

#include <array>

namespace tavo {
namespace {

struct NamedKey {
  std::string_view name;
  unsigned code;
};

constexpr std::array<NamedKey, 16> NamedKeys{{
    {"space", 0x20}, {"tab", 0x09}, {"enter", 0x0D}, {"esc", 0x1B}, {"home", 0x24},
    {"end", 0x23}, {"insert", 0x2D}, {"delete", 0x2E}, {"pageup", 0x21}, {"pagedown", 0x22},
    {"up", 0x26}, {"down", 0x28}, {"left", 0x25}, {"right", 0x27}, {"`", 0xC0},
    {"escape", 0x1B},
}};

struct NamedModifier {
  std::string_view name;
  unsigned bit;
};

constexpr std::array<NamedModifier, 5> Modifiers{{
    {"ctrl", ModControl}, {"control", ModControl}, {"alt", ModAlt}, {"shift", ModShift},
    {"win", ModWin},
}};

std::string lowered(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c == ' ' || c == '\t') continue;
    out.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c);
  }
  return out;
}

std::optional<unsigned> keyCode(std::string_view name) {
  if (name.size() == 1 && name[0] >= 'a' && name[0] <= 'z') return name[0] - 'a' + 'A';
  if (name.size() == 1 && name[0] >= '0' && name[0] <= '9') return static_cast<unsigned>(name[0]);
  if (name.size() >= 2 && name.size() <= 3 && name[0] == 'f') {
    unsigned n = 0;
    for (char c : name.substr(1)) {
      if (c < '0' || c > '9') return std::nullopt;
      n = n * 10 + static_cast<unsigned>(c - '0');
    }
    if (n >= 1 && n <= 24) return 0x70 + n - 1;
    return std::nullopt;
  }
  for (const NamedKey& k : NamedKeys) {
    if (k.name == name) return k.code;
  }
  return std::nullopt;
}

std::optional<HotKey> parse(std::string_view text) {
  HotKey key{0, 0};
  for (std::size_t start = 0;;) {
    const std::size_t plus = text.find('+', start);
    const std::string_view part = text.substr(start, plus == std::string_view::npos
                                                         ? std::string_view::npos
                                                         : plus - start);
    if (plus == std::string_view::npos) {
      const std::optional<unsigned> code = keyCode(part);
      if (!code || key.modifiers == 0) return std::nullopt;
      key.virtualKey = *code;
      return key;
    }
    bool known = false;
    for (const NamedModifier& m : Modifiers) {
      if (m.name == part) {
        key.modifiers |= m.bit;
        known = true;
      }
    }
    if (!known) return std::nullopt;
    start = plus + 1;
  }
}

}  // namespace

std::optional<HotKey> hotKeyFromSetting(std::string_view text) {
  const std::string name = lowered(text);
  if (name == "none") return std::nullopt;
  return parse(name).value_or(DefaultHotKey);
}

std::string hotKeyText(const HotKey& key) {
  std::string text;
  if (key.modifiers & ModControl) text += "Ctrl+";
  if (key.modifiers & ModAlt) text += "Alt+";
  if (key.modifiers & ModShift) text += "Shift+";
  if (key.modifiers & ModWin) text += "Win+";
  const unsigned code = key.virtualKey;
  if ((code >= 'A' && code <= 'Z') || (code >= '0' && code <= '9')) {
    text.push_back(static_cast<char>(code));
  } else if (code >= 0x70 && code < 0x70 + 24) {
    text += "F" + std::to_string(code - 0x70 + 1);
  } else {
    std::string_view name = "?";
    for (const NamedKey& k : NamedKeys) {
      if (k.code == code) {
        name = k.name;
        break;
      }
    }
    std::string word(name);
    if (!word.empty() && word[0] >= 'a' && word[0] <= 'z') word[0] = static_cast<char>(word[0] - 32);
    text += word;
  }
  return text;
}

}  // namespace tavo
