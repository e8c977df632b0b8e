#include "app/hot_key_setting.h"

#include <gtest/gtest.h>

#include "catalogue/settings_file.h"

namespace tavo {
namespace {

TEST(HotKeySetting, TextsAndTheKeysTheyName) {
  struct Case {
    const char* text;
    std::optional<HotKey> key;
  };
  const Case cases[] = {
      {"", DefaultHotKey},
      {"Alt+Space", HotKey{ModAlt, 0x20}},
      {" ctrl + Shift + k ", HotKey{ModControl | ModShift, 'K'}},
      {"Control+Alt+T", HotKey{ModControl | ModAlt, 'T'}},
      {"Win+F12", HotKey{ModWin, 0x7B}},
      {"Ctrl+Alt+`", HotKey{ModControl | ModAlt, 0xC0}},
      {"Alt+7", HotKey{ModAlt, '7'}},
      {"None", std::nullopt},
      // Texts that name no usable key mean the default rather than no hot key at all.
      {"K", DefaultHotKey},
      {"Alt+", DefaultHotKey},
      {"Alt+Foo", DefaultHotKey},
      {"Hyper+K", DefaultHotKey},
      {"Alt+F25", DefaultHotKey},
      {"Alt+F0", DefaultHotKey},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(hotKeyFromSetting(c.text), c.key) << c.text;
  }
}

TEST(HotKeySetting, TextOfAKeyNamesItAgain) {
  const HotKey keys[] = {DefaultHotKey, {ModControl | ModShift, 'K'}, {ModWin, 0x7B},
                         {ModAlt | ModShift, 0x22}, {ModControl, '0'}};
  for (const HotKey& key : keys) {
    EXPECT_EQ(hotKeyFromSetting(hotKeyText(key)), key) << hotKeyText(key);
  }
  EXPECT_EQ(hotKeyText(DefaultHotKey), "Alt+Space");
}

// The key is one more entry of the settings file's section; files written before it existed
// keep working and mean the default.
TEST(HotKeySetting, ReadFromTheSettingsFile) {
  const std::string older = "[Tavo]\r\nLuJing=C:\\pictures\\sea.jpg\r\n";
  EXPECT_EQ(hotKeyFromSetting(iniValue(older, SettingsSection, HotKeyKey)), DefaultHotKey);
  const std::string newer = withIniValue(older, SettingsSection, HotKeyKey, "Ctrl+Alt+T");
  EXPECT_EQ(hotKeyFromSetting(iniValue(newer, SettingsSection, HotKeyKey)),
            (HotKey{ModControl | ModAlt, 'T'}));
  EXPECT_EQ(iniValue(newer, SettingsSection, BackgroundKey), "C:\\pictures\\sea.jpg");
}

}  // namespace
}  // namespace tavo
