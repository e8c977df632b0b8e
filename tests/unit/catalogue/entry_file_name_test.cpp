#include "catalogue/entry_file_name.h"

#include <gtest/gtest.h>

#include <string>

namespace tavo {
namespace {

const std::string Common = "C:\\Tavo\\常用\\";  // 11 UTF-16 units

// Both characters end in the byte of "\" or "|": only a scan that steps over whole GBK
// characters tells them from separators.
const std::string TrailBackslash = "昞";
const std::string TrailBar = "晐";

TEST(EntryNameFault, NamesThatCannotBeAShortcutInTheFolder) {
  struct Case {
    std::string name;
    NameFault fault;
  };
  const Case cases[] = {
      {"Notepad", NameFault::None},
      {"记事本", NameFault::None},
      {"My App.v2", NameFault::None},
      {" leading blank", NameFault::None},
      {TrailBackslash + TrailBar, NameFault::None},
      {"", NameFault::Empty},
      {"..\\..\\evil", NameFault::BadCharacter},  // would write two folders up
      {"sub/evil", NameFault::BadCharacter},
      {"a:b", NameFault::BadCharacter},  // an alternate data stream of "a"
      {"a*b", NameFault::BadCharacter},
      {"a?b", NameFault::BadCharacter},
      {"a\"b", NameFault::BadCharacter},
      {"a<b", NameFault::BadCharacter},
      {"a>b", NameFault::BadCharacter},
      {"a|b", NameFault::BadCharacter},
      {"tab\there", NameFault::BadCharacter},
      {std::string("\x01", 1), NameFault::BadCharacter},
      {"line\x1f", NameFault::BadCharacter},
      {"CON", NameFault::DeviceName},
      {"con", NameFault::DeviceName},
      {"Nul.txt", NameFault::DeviceName},
      {"aux .tar.gz", NameFault::DeviceName},  // blanks before the dot do not count
      {"PRN", NameFault::DeviceName},
      {"COM1", NameFault::DeviceName},
      {"lpt9.doc", NameFault::DeviceName},
      {"COM¹", NameFault::DeviceName},
      {"CONOUT$", NameFault::DeviceName},
      {"COM10", NameFault::None},
      {"CONSOLE", NameFault::None},
      {"LPT", NameFault::None},
      {"con_", NameFault::None},
      {"name.", NameFault::TrailingDotOrSpace},
      {"name ", NameFault::TrailingDotOrSpace},
      {"   ", NameFault::TrailingDotOrSpace},
      {"..", NameFault::TrailingDotOrSpace},
  };
  for (const Case& c : cases) EXPECT_EQ(entryNameFault(c.name, Common), c.fault) << c.name;
}

// The limit counts the UTF-16 units the system sees, not the name's bytes: a Chinese character
// is two bytes and one unit.
TEST(EntryNameFault, TheShortcutPathMustFitTheSystemsLimit) {
  struct Case {
    std::string folder, name;
    NameFault fault;
  };
  const std::size_t room = MaxShortcutPathUnits - 11 - 4;  // folder and ".lnk"
  std::string chinese;
  for (std::size_t i = 0; i < room; ++i) chinese += "字";
  const Case cases[] = {
      {Common, std::string(room, 'a'), NameFault::None},
      {Common, std::string(room + 1, 'a'), NameFault::TooLong},
      {Common, chinese, NameFault::None},
      {Common, chinese + "字", NameFault::TooLong},
      {"C:\\" + std::string(240, 'f') + "\\", "abcdefghijklmn", NameFault::TooLong},
      // One component holds 255 units at most, whatever the path.
      {"C:\\", std::string(251, 'a'), NameFault::None},
      {"C:\\", std::string(252, 'a'), NameFault::TooLong},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(entryNameFault(c.name, c.folder), c.fault) << c.name.size() << " bytes";
  }
}

TEST(EntryNameFault, EveryFaultIsToldAndALongPathIsShown) {
  for (NameFault fault : {NameFault::Empty, NameFault::BadCharacter, NameFault::DeviceName,
                          NameFault::TrailingDotOrSpace, NameFault::TooLong}) {
    EXPECT_FALSE(nameFaultText(fault, "x", Common).empty());
  }
  EXPECT_TRUE(nameFaultText(NameFault::None, "x", Common).empty());
  const std::string text = nameFaultText(NameFault::TooLong, "long", Common);
  EXPECT_NE(text.find(Common + "long.lnk"), std::string::npos) << text;
}

TEST(MendedEntryName, SuggestionsBecomeNamesThatPass) {
  struct Case {
    std::string name, mended;
  };
  const Case cases[] = {
      {"run", "run"},
      {"a:b", "a_b"},
      {"x*?y", "x__y"},
      {"tab\t", "tab_"},
      {"name. . ", "name"},
      {"CON", "CON_"},
      {"con.tar", "con_.tar"},
      {"...", ""},
      {"", ""},
      {TrailBackslash + TrailBar + ".", TrailBackslash + TrailBar},
  };
  for (const Case& c : cases) {
    const std::string mended = mendedEntryName(c.name);
    EXPECT_EQ(mended, c.mended) << c.name;
    if (!mended.empty()) EXPECT_EQ(entryNameFault(mended, Common), NameFault::None) << c.name;
  }
}

}  // namespace
}  // namespace tavo
