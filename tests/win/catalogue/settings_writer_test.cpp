#include "catalogue/win32/settings_writer.h"

#include <windows.h>

#include <gtest/gtest.h>

#include "catalogue/settings_file.h"
#include "platform/win32/handles.h"
#include "platform/win32/wide_text.h"
#include "temp_folder.h"

namespace tavo {
namespace {

// The file keeps GB18030 bytes whatever the code page: "天空" is CC EC BF D5 and 𠀀 (U+20000)
// the four bytes 95 32 82 36.
TEST(SettingsWriter, WritesGbBytesAndKeepsTheRestOfTheFile) {
  test::TempFolder folder{"settings"};
  const std::string ini = folder.path() + "PEIZvs1.3.ini";
  const std::string picture = "C:\\图片\\天空 𠀀.jpg";
  ASSERT_TRUE(writeIniValue(ini, SettingsSection, BackgroundKey, picture));
  EXPECT_EQ(test::fileBytes(ini),
            "[Tavo]\r\nLuJing=C:\\\xCD\xBC\xC6\xAC\\\xCC\xEC\xBF\xD5 \x95\x32\x82\x36.jpg\r\n");

  test::TempFolder other{"settings-kept"};
  const std::string kept =
      other.file("PEIZvs1.3.ini", "; mine\r\n[Other]\r\nx=1\r\n[Tavo]\r\nLuJing=old\r\n");
  ASSERT_TRUE(writeIniValue(kept, SettingsSection, BackgroundKey, picture));
  const std::string bytes = test::fileBytes(kept);
  EXPECT_EQ(bytes.rfind("; mine\r\n[Other]\r\nx=1\r\n[Tavo]\r\n", 0), 0u);
  EXPECT_EQ(iniValue(bytes, SettingsSection, BackgroundKey), picture);
  EXPECT_EQ(GetFileAttributesW(toWide(kept + ".new").c_str()), INVALID_FILE_ATTRIBUTES);
}

TEST(SettingsWriter, AFileThatCannotBeReadOrReplacedIsLeftAsItWas) {
  test::TempFolder folder{"settings-locked"};
  const std::string ini = folder.file("PEIZvs1.3.ini", "[Tavo]\r\nLuJing=C:\\keep.png\r\n");
  {
    FileHandle locked(CreateFileW(toWide(ini).c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL, nullptr));
    ASSERT_TRUE(locked);
    EXPECT_FALSE(writeIniValue(ini, SettingsSection, BackgroundKey, "C:\\new.png"));
  }
  EXPECT_EQ(test::fileBytes(ini), "[Tavo]\r\nLuJing=C:\\keep.png\r\n");
  const std::string asFolder = folder.folder("PEIZvs1.3 folder.ini");
  EXPECT_FALSE(writeIniValue(asFolder.substr(0, asFolder.size() - 1), SettingsSection,
                             BackgroundKey, "C:\\new.png"));
  EXPECT_FALSE(writeIniValue(folder.path() + "no such folder\\PEIZvs1.3.ini", SettingsSection,
                             BackgroundKey, "C:\\new.png"));
}

}  // namespace
}  // namespace tavo
