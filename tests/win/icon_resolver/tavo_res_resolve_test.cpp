// tavo-res resolve writes the icon the launcher shows, for any path the command line carries, at
// 48 pixels or the side asked.
#include <gtest/gtest.h>

#include <algorithm>

#include "../../unit/icon_resolver/bitmap_icon_fixtures.h"
#include "icons/bitmap_icon_pixels.h"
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

// A red 32 x 32 icon of 24 bits whose header counts one colour-table entry before its pixels, as
// bitmaps may at every depth: its 150% picture is red through and through, as the platform
// draws it at 48, not shifted by the table into blue with transparent holes.
TEST(TavoResResolve, AColourTableBefore24BitPixelsLeavesThemRed) {
  test::TestFolder folder("tavo-res-table");
  const std::string icon = folder / "red.ico";
  const test::Rows red(32, std::vector<std::uint32_t>(32, 0xFF0000));
  const test::Rows opaque(32, std::vector<std::uint32_t>(32, 0));
  const IconImage file = test::bitmapIconFile(
      {.bits = 24, .values = red, .mask = opaque, .table = {0x0000FF}});
  test::writeFileText(icon, file);
  const std::string out = folder / "out.ico";
  ASSERT_EQ(run(L"\"" + toolPath() + L"\" resolve \"" + toWide(icon) + L"\" \"" + toWide(out) +
                L"\" 72"),
            0u);
  Win32IconPlatform platform;
  SharedBytes written = platform.files.readHead(out, 1 << 20);
  const std::optional<IconPixels> pixels =
      bitmapIconPixels(IconImage(written.bytes.begin(), written.bytes.end()));
  written = {};
  ASSERT_TRUE(pixels);
  EXPECT_EQ(pixels->width, 72);
  std::size_t notRed = 0;
  for (std::size_t i = 0; i < pixels->bgra.size(); i += 4) {
    const std::uint32_t bgra = std::uint32_t(pixels->bgra[i]) | pixels->bgra[i + 1] << 8 |
                               pixels->bgra[i + 2] << 16 | std::uint32_t(pixels->bgra[i + 3]) << 24;
    notRed += bgra != 0xFFFF0000u;
  }
  EXPECT_EQ(notRed, 0u);
}

}  // namespace
}  // namespace tavo
