// Pictures kept from an earlier start: a host given the background layer it drew before shows
// the same pixels without drawing it, takes no layer that was drawn for another look, the glow
// cache serves a kept caption as the one it would draw, a kept scaled picture is served for the
// same image file and size only, and a kept measure is taken as measured.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <vector>

#include "generated/builtin_pictures.h"
#include "test_window.h"
#include "ui/win32/font_cache.h"
#include "ui/win32/gdiplus_canvas.h"
#include "ui/win32/gdiplus_picture.h"
#include "ui/win32/glow_text_cache.h"
#include "ui/win32/measured_text_cache.h"
#include "ui/win32/scaled_picture_cache.h"

namespace tavo {
namespace {

using test::TestWindow;

HostOptions pictureHost() {
  HostOptions options;
  options.background = DefaultBackground;
  options.captionStyle = CaptionDerive;
  options.opacity = 220;
  options.blurBehind = false;
  options.draggable = false;
  return options;
}

std::vector<std::uint32_t> surfacePixels(const UiHost& host) {
  const Size size = host.surface().size();
  return {host.surface().pixels(), host.surface().pixels() + std::size_t(size.width) * size.height};
}

// The layer a host drew itself, as a later start would find it.
KeptPicture drawnLayer() {
  TestWindow window;
  UiHost host;
  HostOptions options = pictureHost();
  options.offersBackgroundLayer = true;
  host.bind(window, options);
  std::optional<KeptPicture> layer = host.takeFreshBackgroundLayer();
  EXPECT_TRUE(layer.has_value());
  EXPECT_FALSE(host.takeFreshBackgroundLayer().has_value());  // handed over once
  return layer.value_or(KeptPicture{});
}

TEST(StartPictures, KeptLayerGivesTheSamePixelsWithoutDrawing) {
  const KeptLayer layer = keptLayerOf(drawnLayer());
  ASSERT_TRUE(layer.pixels);
  TestWindow first, second;
  UiHost drawn, kept;
  drawn.bind(first, pictureHost());
  HostOptions options = pictureHost();
  options.keptBackground = &layer;
  options.offersBackgroundLayer = true;
  kept.bind(second, options);
  drawn.paintAll();
  kept.paintAll();
  EXPECT_FALSE(kept.takeFreshBackgroundLayer().has_value());  // it drew none
  EXPECT_EQ(surfacePixels(kept), surfacePixels(drawn));
  EXPECT_EQ(kept.look().colour, drawn.look().colour);
}

// The host draws from the layer's own memory (a view of the file it was kept in) until it lets
// it go, and looks the same after.
TEST(StartPictures, HostDrawsFromTheKeptLayerInPlaceUntilItLetsGo) {
  KeptLayer layer = keptLayerOf(drawnLayer());
  ASSERT_TRUE(layer.pixels);
  TestWindow window;
  UiHost host;
  HostOptions options = pictureHost();
  options.keptBackground = &layer;
  host.bind(window, options);
  host.paintAll();
  const std::vector<std::uint32_t> shown = surfacePixels(host);
  EXPECT_EQ(layer.pixels.use_count(), 2);
  host.ownBackgroundPixels();
  EXPECT_EQ(layer.pixels.use_count(), 1);
  std::fill_n(layer.pixels.get(), std::size_t(layer.size.width) * layer.size.height, 0u);
  host.paintAll();
  EXPECT_EQ(surfacePixels(host), shown);
}

// The layer with every pixel green, which shows where it is taken.
KeptPicture allGreen(KeptPicture layer) {
  for (std::size_t k = 0; k < layer.pixels.size(); k += 4) {
    const std::uint32_t pixel = 0xFF00FF00;
    std::memcpy(&layer.pixels[k], &pixel, 4);
  }
  return layer;
}

// The middle of a window of this title whose host is given a copy of the layer.
std::uint32_t middleShown(const KeptPicture& layer, HostOptions options, const wchar_t* title) {
  TestWindow window;
  SetWindowTextW(window, title);
  UiHost host;
  const KeptLayer kept = keptLayerOf(layer);
  options.keptBackground = &kept;
  host.bind(window, options);
  host.paintAll();
  return test::pixelAt(host, {450, 400});
}

// A layer whose pixels are all green shows where it is taken: it is taken for its own key only.
TEST(StartPictures, LayerIsTakenForItsOwnLookOnly) {
  const KeptPicture green = allGreen(drawnLayer());
  const auto middle = [&green](HostOptions options) { return middleShown(green, options, L""); };
  EXPECT_EQ(middle(pictureHost()), 0xFF00FF00u);
  HostOptions moreOpaque = pictureHost();
  moreOpaque.opacity = 230;
  EXPECT_NE(middle(moreOpaque), 0xFF00FF00u);
  HostOptions otherPicture = pictureHost();
  otherPicture.background = ButtonFace;
  EXPECT_NE(middle(otherPicture), 0xFF00FF00u);
  HostOptions otherColour = pictureHost();
  otherColour.backgroundColour = 0xFF102030;
  EXPECT_NE(middle(otherColour), 0xFF00FF00u);
  KeptPicture shortOne = green;
  shortOne.pixels.resize(shortOne.pixels.size() - 4);
  EXPECT_FALSE(keptLayerOf(shortOne).pixels);
  const KeptLayer noPixels{green.key, green.size, green.colour, nullptr};
  TestWindow window;
  UiHost host;
  HostOptions options = pictureHost();
  options.keptBackground = &noPixels;
  host.bind(window, options);
  host.paintAll();
  EXPECT_NE(test::pixelAt(host, {450, 400}), 0xFF00FF00u);
  // The kept layer tells which picture bytes it was drawn from.
  EXPECT_TRUE(UiHost::drawnFrom(green.key, DefaultBackground));
  EXPECT_FALSE(UiHost::drawnFrom(green.key, ButtonFace));
}

// The layer a host offers for a window of this title.
KeptPicture offeredLayer(HostOptions options, const wchar_t* title) {
  TestWindow window;
  SetWindowTextW(window, title);
  UiHost host;
  options.offersBackgroundLayer = true;
  host.bind(window, options);
  return host.takeFreshBackgroundLayer().value_or(KeptPicture{});
}

// With a caption key the caption is part of the layer: a host of the same icon and title shows
// the same window from it without drawing over it; another title or icon, or no key, takes none.
TEST(StartPictures, ALayerWithItsCaptionIsTakenForTheSameCaptionOnly) {
  HostOptions options = pictureHost();
  options.captionKey = "icon A";
  const KeptPicture picture = offeredLayer(options, L"Tavo 1");
  ASSERT_FALSE(picture.pixels.empty());
  TestWindow first, second;
  SetWindowTextW(first, L"Tavo 1");
  SetWindowTextW(second, L"Tavo 1");
  UiHost drawn, kept;
  drawn.bind(first, options);
  const KeptLayer layer = keptLayerOf(picture);
  HostOptions keeping = options;
  keeping.keptBackground = &layer;
  kept.bind(second, keeping);
  drawn.paintAll();
  kept.paintAll();
  EXPECT_EQ(surfacePixels(kept), surfacePixels(drawn));
  EXPECT_EQ(std::string_view(reinterpret_cast<const char*>(layer.pixels.get()), picture.pixels.size()),
            picture.pixels);

  const KeptPicture green = allGreen(picture);
  const auto middle = [&green](HostOptions options, const wchar_t* title) {
    return middleShown(green, options, title);
  };
  EXPECT_EQ(middle(options, L"Tavo 1"), 0xFF00FF00u);
  EXPECT_NE(middle(options, L"Tavo 2"), 0xFF00FF00u);
  HostOptions otherIcon = options;
  otherIcon.captionKey = "icon B";
  EXPECT_NE(middle(otherIcon, L"Tavo 1"), 0xFF00FF00u);
  EXPECT_NE(middle(pictureHost(), L"Tavo 1"), 0xFF00FF00u);
}

win32::GlowTextLine captionLine(std::u16string_view text) {
  return {text, {80, 16}, FontSpec{}, 0xFF000000, 0xBEECECEC,
          TextLook{TextAlign::Centre, false, 0xBEECECEC, 2}, DisplayScale{}};
}

std::string pixelsOf(Gdiplus::Bitmap& bitmap) {
  const int width = static_cast<int>(bitmap.GetWidth()), height = static_cast<int>(bitmap.GetHeight());
  Gdiplus::BitmapData data{};
  Gdiplus::Rect all(0, 0, width, height);
  EXPECT_EQ(bitmap.LockBits(&all, Gdiplus::ImageLockModeRead, PixelFormat32bppPARGB, &data), Gdiplus::Ok);
  std::string pixels;
  for (int y = 0; y < height; ++y) {
    pixels.append(static_cast<const char*>(data.Scan0) + std::ptrdiff_t(y) * data.Stride, width * 4u);
  }
  bitmap.UnlockBits(&data);
  return pixels;
}

TEST(StartPictures, KeptCaptionIsServedAsTheDrawnOne) {
  test::ensureToolkit();
  win32::GlowTextCache& cache = win32::glowTextCache();
  cache.clear();
  const win32::GlowTextLine line = captionLine(u"记事本");
  const std::string drawn = pixelsOf(*cache.image(line).bitmap);
  const Point offset = cache.image(line).offset;
  EXPECT_TRUE(cache.madeAnyUsed());
  std::vector<KeptPicture> used = cache.usedPictures();
  ASSERT_EQ(used.size(), 1u);
  EXPECT_EQ(used[0].pixels, drawn);

  cache.clear();
  cache.adopt(used[0]);
  EXPECT_TRUE(cache.holds(line));
  EXPECT_TRUE(cache.usedPictures().empty());  // taken, not yet drawn
  const win32::GlowTextImage& image = cache.image(line);
  EXPECT_EQ(pixelsOf(*image.bitmap), drawn);
  EXPECT_EQ(image.offset.x, offset.x);
  EXPECT_EQ(image.offset.y, offset.y);
  EXPECT_EQ(cache.usedPictures().size(), 1u);
  EXPECT_FALSE(cache.madeAnyUsed());  // nothing new to keep

  // A picture that does not fit its sides is not taken.
  KeptPicture cut = used[0];
  cut.key += "x";
  cut.pixels.pop_back();
  cache.adopt(cut);
  EXPECT_EQ(cache.entries(), 1u);
  cache.clear();
}

TEST(StartPictures, KeptScaledPictureIsServedForItsImageFileAndSizeOnly) {
  test::ensureToolkit();
  win32::ScaledPictureCache& cache = win32::scaledPictureCache();
  cache.clear();
  const Size side{40, 40};
  const std::string scaled =
      pixelsOf(*win32::GdiplusPicture::decode(DefaultProgramIcon)->scaled(0, side));
  EXPECT_TRUE(cache.madeAnyUsed());
  std::vector<KeptPicture> used = cache.usedPictures();
  ASSERT_EQ(used.size(), 1u);
  EXPECT_EQ(used[0].pixels, scaled);

  // Zeroed, the kept picture shows where the picture comes from: the file, not a scaling.
  cache.clear();
  KeptPicture kept = used[0];
  kept.pixels.assign(kept.pixels.size(), '\0');
  cache.adopt(kept);
  EXPECT_TRUE(cache.usedPictures().empty());  // taken, not yet drawn
  // Its image file is decoded only when the picture is drawn at another size.
  auto& decode = toolkitServices().decodePicture;
  const auto decodeBefore = decode;
  int decoded = 0;
  decode = [&](PictureBytes bytes) { return ++decoded, decodeBefore(bytes); };
  const auto picture = std::static_pointer_cast<win32::GdiplusPicture>(
      decodePicture(SharedPictureBytes{nullptr, DefaultProgramIcon}));
  EXPECT_EQ(pixelsOf(*picture->scaled(0, side)), kept.pixels);
  EXPECT_EQ(decoded, 0);
  EXPECT_EQ(cache.usedPictures().size(), 1u);
  EXPECT_FALSE(cache.madeAnyUsed());  // nothing new to keep

  // Another size, another image file: scaled afresh.
  EXPECT_NE(pixelsOf(*picture->scaled(0, {39, 39})), std::string(39 * 39 * 4, '\0'));
  EXPECT_EQ(decoded, 1);
  decode = decodeBefore;
  const std::string document =
      pixelsOf(*win32::GdiplusPicture::decode(DefaultDocumentIcon)->scaled(0, side));
  EXPECT_NE(document, kept.pixels);
  EXPECT_EQ(cache.entries(), 3u);
  cache.clear();
}

TEST(StartPictures, KeptMeasureIsTakenAsMeasured) {
  test::ensureToolkit();
  win32::MeasuredTextCache& cache = win32::measuredTextCache();
  cache.clear();
  const FontSpec font{"", 12, 0};
  const Size measured = win32::measureTextAt(u"记事本", font, {});
  EXPECT_GT(measured.width, 0);
  ASSERT_EQ(cache.usedPictures().size(), 1u);
  EXPECT_TRUE(cache.madeAnyUsed());

  cache.clear();
  cache.adopt({KeptPictureKind::MeasuredLine, win32::measuredTextKey(u"记事本", font, {}), {},
               {999, 7}, 0, {}});
  const Size kept = win32::measureTextAt(u"记事本", font, {});
  EXPECT_EQ(kept.width, 999);
  EXPECT_EQ(kept.height, 7);
  EXPECT_FALSE(cache.madeAnyUsed());
  // At another scale the line is measured.
  EXPECT_NE(win32::measureTextAt(u"记事本", font, DisplayScale{144}).width, 999);
  EXPECT_TRUE(cache.madeAnyUsed());
  cache.clear();
}

}  // namespace
}  // namespace tavo
