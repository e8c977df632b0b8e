// The launcher's PNG decoder against the Windows Imaging Component, the decoder it stands in
// for: every fixture it decodes, and the PNG image of every Wine program that carries one, give
// the very bytes WIC gives as 32bppBGRA.
#include <windows.h>
#include <wincodec.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "icons/icon_resolver.h"
#include "icons/pixel_icon_file.h"
#include "icons/png_pixels.h"
#include "icons/win32/icon_picture_scaling.h"
#include "platform/win32/com_ptr.h"
#include "platform/win32/icon_platform.h"
#include "platform/win32/wide_text.h"

namespace tavo {
namespace {

const std::string kFixtures = TAVO_BINARY_DIR "/fixtures/png/";
constexpr std::uint32_t kLargestSide = 1024;

std::vector<std::uint8_t> fileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

class PngAgainstWic : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)));
    ASSERT_TRUE(SUCCEEDED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                                           IID_IWICImagingFactory,
                                           reinterpret_cast<void**>(factory.put()))));
  }
  void TearDown() override {
    factory = {};
    CoUninitialize();
  }

  // Ours and WIC's pixels of the stream; false when ours decodes nothing.
  bool sameAsWic(std::span<const std::uint8_t> png, const std::string& name) {
    const std::optional<IconPixels> ours = pngPixels(png, kLargestSide);
    if (!ours) return false;
    const std::optional<IconPixels> wic = wicPixels(*factory.get(), png);
    EXPECT_TRUE(wic) << name;
    if (!wic) return true;
    EXPECT_EQ(ours->width, wic->width) << name;
    EXPECT_EQ(ours->height, wic->height) << name;
    EXPECT_TRUE(ours->bgra == wic->bgra) << name;
    return true;
  }

  ComPtr<IWICImagingFactory> factory;
};

TEST_F(PngAgainstWic, EveryFixtureOursDecodesIsWhatWicDecodes) {
  std::ifstream cases(kFixtures + "cases.txt");
  int decoded = 0;
  for (std::string name, rest; cases >> name && std::getline(cases, rest);) {
    decoded += sameAsWic(fileBytes(kFixtures + name + ".png"), name);
  }
  EXPECT_GE(decoded, 20);
}

// Wine's programs carry their 256-pixel images as PNG streams: the images a screen above
// 96 dpi shows for them. One scaler decodes them all, one after another into its kept buffers,
// as a load does.
TEST_F(PngAgainstWic, WineProgramsPngImagesAreWhatWicDecodes) {
  const std::string folder = "Z:\\usr\\lib\\x86_64-linux-gnu\\wine\\x86_64-windows\\";
  Win32IconPlatform platform;
  IconResolver resolver(platform.services([] {}));
  IconPictureScaler scaler;
  int compared = 0;
  for (const char* pattern : {"*.exe", "*.cpl"}) {
    WIN32_FIND_DATAW found{};
    HANDLE search = FindFirstFileW(toWide(folder + pattern).c_str(), &found);
    ASSERT_NE(search, INVALID_HANDLE_VALUE);
    do {
      const std::string name = fromWide(found.cFileName);
      const IconImage icon = resolver.resolve(folder + name, 256);
      if (!isPngIcon(icon)) continue;
      const auto* bytes = reinterpret_cast<const std::uint8_t*>(icon.data());
      const std::span<const std::uint8_t> png(bytes + 22, icon.size() - 22);
      EXPECT_TRUE(sameAsWic(png, name)) << name << ": ours refused it";
      const IconPixels* scaled = scaler.pixels(icon);
      const std::optional<IconPixels> wic = wicPixels(*factory.get(), png);
      EXPECT_TRUE(scaled && wic && scaled->bgra == wic->bgra) << name << " through the scaler";
      ++compared;
    } while (FindNextFileW(search, &found));
    FindClose(search);
  }
  std::printf("%d PNG images compared\n", compared);
  EXPECT_GE(compared, 10);
}

}  // namespace
}  // namespace tavo
