// Starting with Windows through a Run key: what reads as on, what turning it on and off writes,
// and a key that cannot be written. The tests use a key of their own under HKEY_CURRENT_USER.
#include <windows.h>
#include <sddl.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/win32/start_with_windows.h"

namespace tavo {
namespace {

constexpr wchar_t TestParent[] = L"Software\\TavoTests";
constexpr wchar_t TestRun[] = L"Software\\TavoTests\\Run";
constexpr wchar_t Program[] = L"C:\\Programs\\Tavo 1.3\\tavo.exe";

class StartWithWindowsTest : public ::testing::Test {
 protected:
  void SetUp() override { RegDeleteTreeW(HKEY_CURRENT_USER, TestParent); }
  void TearDown() override { RegDeleteTreeW(HKEY_CURRENT_USER, TestParent); }

  RunKey key{HKEY_CURRENT_USER, TestRun, L"Tavo"};

  static void store(const std::wstring& text, DWORD type = REG_SZ) {
    ASSERT_EQ(RegSetKeyValueW(HKEY_CURRENT_USER, TestRun, L"Tavo", type, text.c_str(),
                              static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t))),
              ERROR_SUCCESS);
  }
  static std::optional<std::wstring> stored() {
    wchar_t text[512] = {};
    DWORD size = sizeof text;
    if (RegGetValueW(HKEY_CURRENT_USER, TestRun, L"Tavo", RRF_RT_REG_SZ, nullptr, text, &size) !=
        ERROR_SUCCESS) {
      return std::nullopt;
    }
    return std::wstring(text);
  }
};

TEST_F(StartWithWindowsTest, OnlyThisProgramsQuotedPathReadsAsOn) {
  EXPECT_FALSE(startsWithWindows(key, Program));  // no key at all
  struct Case {
    const wchar_t* value;
    DWORD type;
    bool on;
  };
  const Case cases[] = {
      {L"\"C:\\Programs\\Tavo 1.3\\tavo.exe\"", REG_SZ, true},
      {L"\"c:\\programs\\TAVO 1.3\\Tavo.EXE\"", REG_SZ, true},   // paths ignore letter case
      {L"C:\\Programs\\Tavo 1.3\\tavo.exe", REG_SZ, false},      // another tool's form
      {L"\"C:\\Old\\Tavo\\tavo.exe\"", REG_SZ, false},            // a copy in another folder
      {L"\"C:\\Programs\\Tavo 1.3\\tavo.exe\" /min", REG_SZ, false},
      {L"\"C:\\Programs\\Tavo 1.3\\tavo.exe\"", REG_EXPAND_SZ, false},
      {L"", REG_SZ, false},
  };
  for (const Case& c : cases) {
    store(c.value, c.type);
    EXPECT_EQ(startsWithWindows(key, Program), c.on) << std::string(c.value, c.value + wcslen(c.value));
  }
}

TEST_F(StartWithWindowsTest, TurningOnWritesTheQuotedPathOverAnyOtherAndOffRemovesIt) {
  EXPECT_TRUE(setStartWithWindows(key, Program, false));  // nothing to remove, no key made
  HKEY opened = nullptr;
  EXPECT_NE(RegOpenKeyExW(HKEY_CURRENT_USER, TestRun, 0, KEY_READ, &opened), ERROR_SUCCESS);

  ASSERT_TRUE(setStartWithWindows(key, Program, true));  // the key is made
  EXPECT_EQ(stored(), runCommandFor(Program));
  EXPECT_TRUE(startsWithWindows(key, Program));

  store(L"\"C:\\Old\\Tavo\\tavo.exe\"");
  ASSERT_TRUE(setStartWithWindows(key, Program, true));
  EXPECT_EQ(stored(), L"\"C:\\Programs\\Tavo 1.3\\tavo.exe\"");

  ASSERT_TRUE(setStartWithWindows(key, Program, false));
  EXPECT_EQ(stored(), std::nullopt);
  EXPECT_FALSE(startsWithWindows(key, Program));
  EXPECT_TRUE(setStartWithWindows(key, Program, false));  // already gone
}

// A DACL that lets everyone read the key and change its DACL, but set no value in it.
bool lockAgainstWriting(const wchar_t* path, bool locked) {
  HKEY opened = nullptr;
  if (RegOpenKeyExW(HKEY_CURRENT_USER, path, 0, READ_CONTROL | WRITE_DAC, &opened) != ERROR_SUCCESS) {
    return false;
  }
  PSECURITY_DESCRIPTOR descriptor = nullptr;
  const wchar_t* sddl = locked ? L"D:P(A;OICI;KR;;;WD)(A;OICI;WD;;;WD)" : L"D:(A;OICI;KA;;;WD)";
  bool done = ConvertStringSecurityDescriptorToSecurityDescriptorW(sddl, SDDL_REVISION_1,
                                                                  &descriptor, nullptr) &&
              RegSetKeySecurity(opened, DACL_SECURITY_INFORMATION, descriptor) == ERROR_SUCCESS;
  LocalFree(descriptor);
  RegCloseKey(opened);
  return done;
}

TEST_F(StartWithWindowsTest, AKeyThatCannotBeWrittenFailsAndChangesNothing) {
  store(L"\"C:\\Old\\Tavo\\tavo.exe\"");
  ASSERT_TRUE(lockAgainstWriting(TestRun, true));
  EXPECT_FALSE(setStartWithWindows(key, Program, true));
  EXPECT_EQ(stored(), L"\"C:\\Old\\Tavo\\tavo.exe\"");
  ASSERT_TRUE(lockAgainstWriting(TestRun, false));

  ASSERT_TRUE(setStartWithWindows(key, Program, true));
  ASSERT_TRUE(lockAgainstWriting(TestRun, true));
  EXPECT_FALSE(setStartWithWindows(key, Program, false));
  EXPECT_TRUE(startsWithWindows(key, Program));  // still on, and read as on
  ASSERT_TRUE(lockAgainstWriting(TestRun, false));
}

}  // namespace
}  // namespace tavo
