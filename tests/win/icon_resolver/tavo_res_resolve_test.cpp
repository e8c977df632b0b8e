// tavo-res resolve writes the icon the launcher shows, for any path the command line carries, at
// 48 pixels or the side asked.
#include <gtest/gtest.h>

#include <algorithm>

#include "icons/icon_resolver.h"
#include "icons/win32/icon_picture_scaling.h"
#include "platform/win32/handles.h"
#include "platform/win32/icon_platform.h"
#include "platform/win32/wide_text.h"
#include "test_places.h"

namespace tavo {
namespace {

// The tool's path as Wine sees the host's file system (drive Z:).
std::wstring toolPath() {
  std::wstring path = toWide(TAVO_RES_EXE);
  std::replace(path.begin(), path.end(), L'/', L'\\');
  return L"Z:" + path;
}

DWORD run(std::wstring commandLine) {
  STARTUPINFOW startup{sizeof startup};
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &startup, &process)) {
    return 999;
  }
  KernelHandle processHandle(process.hProcess);
  KernelHandle threadHandle(process.hThread);
  WaitForSingleObject(processHandle.get(), 60000);
  DWORD code = 999;
  GetExitCodeProcess(processHandle.get(), &code);
  return code;
}

TEST(TavoResResolve, WritesTheResolvedIconOfAPathBeyondTheCodePage) {
  test::TestFolder folder("tavo-res-resolve");
  const std::string program = folder / "记事本 𠀀.exe";
  ASSERT_TRUE(CopyFileW(L"C:\\windows\\system32\\notepad.exe", toWide(program).c_str(), FALSE));
  const std::string out = folder / "图标 𠀀.ico";
  ASSERT_EQ(run(L"\"" + toolPath() + L"\" resolve \"" + toWide(program) + L"\" \"" + toWide(out) +
                L"\""),
            0u);

  Win32IconPlatform platform;
  IconResolver resolver(platform.services([] {}));
  IconImage expected = resolver.resolve(program);
  SharedBytes written = platform.files.readHead(out, 1 << 20);
  EXPECT_EQ(IconImage(written.bytes.begin(), written.bytes.end()), expected);
  EXPECT_EQ(expected.size(), 9662u);  // the 48 x 48 image of 32 bits with its mask
  written = {};

  // At a side of its own: the picture the launcher gives a screen of 150%.
  ASSERT_EQ(run(L"\"" + toolPath() + L"\" resolve \"" + toWide(program) + L"\" \"" + toWide(out) +
                L"\" 72"),
            0u);
  written = platform.files.readHead(out, 1 << 20);
  const IconImage sized(written.bytes.begin(), written.bytes.end());
  written = {};
  EXPECT_TRUE(isBitmapIconOfSide(sized, 72));
  EXPECT_EQ(sized, iconPictureForSize(resolver.resolve(program, 72), 72));

  for (const wchar_t* side : {L" 0", L" 7x", L" 72 1", L" 99999"}) {
    EXPECT_EQ(run(L"\"" + toolPath() + L"\" resolve \"" + toWide(program) + L"\" \"" +
                  toWide(out) + L"\"" + side),
              2u)
        << side;
  }
  EXPECT_EQ(run(L"\"" + toolPath() + L"\" resolve \"" + toWide(program) + L"\""), 2u);
  EXPECT_EQ(run(L"\"" + toolPath() + L"\" resolve \"" + toWide(program) + L"\" \"" +
                toWide(folder / "no\\such\\out.ico") + L"\""),
            1u);
}

}  // namespace
}  // namespace tavo
