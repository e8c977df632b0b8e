// Icon pictures for screens above 96 dpi, through the launcher's icon lookup over real files:
// the image chosen for the size made exactly as large as asked, PNG images decoded by WIC, and
// the 96-dpi picture left byte for byte as it was.
#include <windows.h>
#include <gdiplus.h>
#include <shlwapi.h>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "../../unit/icon_resolver/icon_fixtures.h"
#include "../../unit/icon_resolver/reference_resampling.h"
#include "app/win32/icon_lookup.h"
#include "icons/icon_choice.h"
#include "icons/icon_resolver.h"
#include "icons/pixel_icon_file.h"
#include "icons/pixel_resampling.h"
#include "icons/win32/icon_picture_scaling.h"
#include "platform/win32/com_ptr.h"
#include "platform/win32/icon_platform.h"
#include "test_places.h"

namespace tavo {
namespace {

using test::largestDifference;
using test::referenceResampled;
using test::TestIcon;

// COM for the lookup's decoder, as the launcher's thread has OLE; GDI+ for the test's own
// PNG images and for reading back what the lookup made, as the grid does.
class GdiplusSession : public testing::Environment {
 public:
  void SetUp() override {
    ASSERT_TRUE(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)));
    Gdiplus::GdiplusStartupInput input;
    ASSERT_EQ(Gdiplus::GdiplusStartup(&token_, &input, nullptr), Gdiplus::Ok);
  }
  void TearDown() override {
    Gdiplus::GdiplusShutdown(token_);
    CoUninitialize();
  }

 private:
  ULONG_PTR token_ = 0;
};
testing::Environment* const kGdiplus = testing::AddGlobalTestEnvironment(new GdiplusSession);

// Colours as 0xAARRGGBB.
constexpr std::uint32_t kRed = 0xFFFF0000, kGreen = 0xFF00FF00, kBlue = 0xFF0000FF,
                        kYellow = 0xFFFFFF00, kMagenta = 0xFFFF00FF, kCyan = 0xFF00FFFF;

IconPixels solid(int side, std::uint32_t argb) {
  IconPixels pixels{side, side, {}};
  for (int i = 0; i < side * side; ++i) {
    pixels.bgra.insert(pixels.bgra.end(),
                       {static_cast<std::uint8_t>(argb), static_cast<std::uint8_t>(argb >> 8),
                        static_cast<std::uint8_t>(argb >> 16), static_cast<std::uint8_t>(argb >> 24)});
  }
  return pixels;
}

Bytes bitmapImage(const IconPixels& pixels) {
  IconImage file = pixelIconFile(pixels);
  return Bytes(file.begin() + 22, file.end());
}

// A PNG stream of a solid square, made by GDI+'s own encoder.
Bytes pngImage(int side, std::uint32_t argb) {
  Gdiplus::Bitmap bitmap(side, side, PixelFormat32bppARGB);
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) bitmap.SetPixel(x, y, Gdiplus::Color(argb));
  }
  UINT count = 0, size = 0;
  Gdiplus::GetImageEncodersSize(&count, &size);
  std::vector<std::uint8_t> buffer(size);
  auto* encoders = reinterpret_cast<Gdiplus::ImageCodecInfo*>(buffer.data());
  Gdiplus::GetImageEncoders(count, size, encoders);
  const CLSID* png = nullptr;
  for (UINT i = 0; i < count; ++i) {
    if (std::wstring(encoders[i].MimeType) == L"image/png") png = &encoders[i].Clsid;
  }
  if (!png) return {};
  ComPtr<IStream> stream;
  *stream.put() = SHCreateMemStream(nullptr, 0);
  if (bitmap.Save(stream.get(), png, nullptr) != Gdiplus::Ok) return {};
  STATSTG stat{};
  stream->Stat(&stat, STATFLAG_NONAME);
  Bytes bytes(static_cast<std::size_t>(stat.cbSize.QuadPart));
  LARGE_INTEGER start{};
  stream->Seek(start, STREAM_SEEK_SET, nullptr);
  ULONG read = 0;
  stream->Read(bytes.data(), static_cast<ULONG>(bytes.size()), &read);
  return bytes;
}

TestIcon entry(int side, Bytes image) {
  const auto byte = static_cast<std::uint8_t>(side == 256 ? 0 : side);
  return TestIcon{byte, byte, 1, 32, std::move(image)};
}

TestIcon solidEntry(int side, std::uint32_t argb) { return entry(side, bitmapImage(solid(side, argb))); }

// What GDI+ makes of a picture: its size and the colour at its centre.
struct Seen {
  int width = 0;
  int height = 0;
  std::uint32_t centre = 0;
  bool operator==(const Seen&) const = default;
};

std::unique_ptr<Gdiplus::Bitmap> decoded(const IconImage& icon) {
  ComPtr<IStream> stream;
  *stream.put() = SHCreateMemStream(reinterpret_cast<const BYTE*>(icon.data()),
                                    static_cast<UINT>(icon.size()));
  std::unique_ptr<Gdiplus::Bitmap> bitmap(Gdiplus::Bitmap::FromStream(stream.get()));
  if (!bitmap || bitmap->GetLastStatus() != Gdiplus::Ok) return nullptr;
  return bitmap;
}

Seen seen(const IconImage& icon) {
  std::unique_ptr<Gdiplus::Bitmap> bitmap = decoded(icon);
  if (!bitmap) return {};
  Seen s{static_cast<int>(bitmap->GetWidth()), static_cast<int>(bitmap->GetHeight())};
  Gdiplus::Color colour;
  bitmap->GetPixel(s.width / 2, s.height / 2, &colour);
  s.centre = colour.GetValue();
  return s;
}

std::ostream& operator<<(std::ostream& out, const Seen& s) {
  return out << s.width << "x" << s.height << " #" << std::hex << s.centre << std::dec;
}

class IconPictureSize : public testing::Test {
 protected:
  std::string write(const std::string& name, const Bytes& bytes) {
    const std::string path = folder / name;
    test::writeFileBytes(path, bytes);
    return path;
  }
  IconImage lookUp(const std::string& path, int pixels) {
    return makeIconLookup([pixels] { return pixels; })(path);
  }

  test::TestFolder folder{"tavo-icon-size"};
};

TEST_F(IconPictureSize, EachSizeGetsTheNearestLargerImageScaledToExactlyThatSide) {
  const Bytes five = test::iconFile({solidEntry(16, kRed), solidEntry(32, kGreen),
                                     solidEntry(48, kBlue), solidEntry(64, kYellow),
                                     solidEntry(256, kMagenta)});
  const Bytes small = test::iconFile({solidEntry(32, kGreen), solidEntry(48, kBlue)});
  const Bytes png = pngImage(256, kCyan);
  ASSERT_FALSE(png.empty());
  const Bytes program =
      test::peWithGroups({{{1, {}}, {solidEntry(48, kBlue), entry(256, png)}}});
  const std::string fivePath = write("five.ico", five);
  const std::string smallPath = write("small.ico", small);
  const std::string programPath = write("program.exe", program);

  struct Case {
    std::string path;
    int pixels;
    Seen expected;
  };
  const Case cases[] = {
      {fivePath, 72, {72, 72, kMagenta}},     // the 256 scaled down
      {fivePath, 96, {96, 96, kMagenta}},
      {fivePath, 64, {64, 64, kYellow}},      // a 64 image is shown as it is
      {fivePath, 300, {256, 256, kMagenta}},  // no file holds more than 256
      {smallPath, 72, {72, 72, kBlue}},       // the 48 choice scaled up
      {programPath, 72, {72, 72, kCyan}},     // a PNG image of a program's group
      {programPath, 144, {144, 144, kCyan}},
      {programPath, 48, {48, 48, kBlue}},
  };
  for (const Case& c : cases) {
    IconImage icon = lookUp(c.path, c.pixels);
    EXPECT_EQ(seen(icon), c.expected) << c.path << " at " << c.pixels;
    if (c.pixels > 48) {
      EXPECT_TRUE(isBitmapIconOfSide(icon, c.expected.width)) << c.path << " at " << c.pixels;
    }
  }
}

TEST_F(IconPictureSize, At48TheLookupGivesTheSameBytesAsBefore) {
  const Bytes five = test::iconFile({solidEntry(16, kRed), solidEntry(48, kBlue),
                                     solidEntry(256, kMagenta)});
  const Bytes only32 = test::iconFile({solidEntry(16, kRed), solidEntry(32, kGreen)});
  for (const Bytes& file : {five, only32}) {
    const std::string path = write("same.ico", file);
    IconImage before = makeIconLookup()(path);
    EXPECT_EQ(lookUp(path, 48), before);
    EXPECT_EQ(lookUp(path, 30), before);  // smaller screens get the 96-dpi picture
    EXPECT_EQ(makeIconLoads([] { return 48; })()(path).bytes, before);
  }
  // A category load takes the size as the single lookup does.
  const std::string path = write("five.ico", five);
  EXPECT_EQ(seen(IconImage(makeIconLoads([] { return 96; })()(path).bytes)),
            (Seen{96, 96, kMagenta}));
}

TEST(IconPictureScaling, WhatCannotBeDecodedIsLeftAsItIs) {
  IconImage garbage = pixelIconFile(solid(48, kRed));
  for (std::size_t i = 22; i < garbage.size(); ++i) garbage[i] = static_cast<char>(i * 7);
  EXPECT_EQ(iconPictureForSize(garbage, 72), garbage);
  // A bitmap header that claims 60000 × 60000 pixels is measured and refused, not decoded.
  IconImage huge = pixelIconFile(solid(48, kRed));
  huge[26] = static_cast<char>(0x60);
  huge[27] = static_cast<char>(0xEA);
  huge[30] = static_cast<char>(0xC0);
  huge[31] = static_cast<char>(0xD4);
  huge[32] = 1;
  EXPECT_EQ(iconPictureForSize(huge, 72), huge);
  EXPECT_EQ(iconPictureForSize(IconImage(), 72), IconImage());
}

// A scaler keeps the pictures it made: an image asked again gives the same picture, and no
// picture is given for another image or another side.
TEST(IconPictureScaling, KeptPicturesAnswerOnlyTheirOwnImageAndSide) {
  const IconImage red = pixelIconFile(solid(256, kRed));
  const IconImage blue = pixelIconFile(solid(256, kBlue));
  const IconImage redCopy = red;  // the same bytes from another entry
  const std::pair<const IconImage*, int> asked[] = {
      {&red, 72}, {&blue, 72}, {&red, 60}, {&redCopy, 72}, {&blue, 60}, {&red, 48}, {&blue, 72}};
  IconPictureScaler scaler;
  for (const auto& [image, side] : asked) {
    EXPECT_EQ(scaler.sized(*image, side), iconPictureForSize(*image, side))
        << (image == &blue ? "blue" : "red") << " at " << side;
  }
}

// Real icons, as the grid gets them on screens of 120 to 200%: the images that Wine's own
// programs carry (their 256-pixel PNG images, decoded by WIC, and their 48-pixel bitmaps)
// resampled to every side those screens ask for. A channel may differ by one step of rounding,
// nowhere more: the picture is as sharp as before.
TEST(IconPictureScaling, TheFastFilterDrawsWhatTheFirstFilterDrew) {
  ASSERT_TRUE(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)));
  Win32IconPlatform platform;
  IconResolver resolver(platform.services([] {}));
  IconPictureScaler scaler;
  int compared = 0;
  for (const char* name : {"notepad.exe", "regedit.exe", "winemine.exe", "taskmgr.exe",
                           "wordpad.exe", "shell32.dll"}) {
    const std::string path = std::string("Z:\\usr\\lib\\x86_64-linux-gnu\\wine\\x86_64-windows\\") + name;
    for (int pixels : {48, 256}) {
      const IconPixels* source = scaler.pixels(resolver.resolve(path, pixels));
      if (!source) continue;
      for (int side : {30, 40, 50, 60, 72, 80, 96, 144}) {
        const int difference = largestDifference(resampled(*source, side, side),
                                                 referenceResampled(*source, side, side));
        EXPECT_LE(difference, 1) << name << " from " << source->width << " to " << side;
        ++compared;
      }
    }
  }
  EXPECT_GE(compared, 8 * 6);  // every program gave its 256 image at least
  CoUninitialize();
}

}  // namespace
}  // namespace tavo
