// Glowing lines are drawn once into a kept picture and copied afterwards: the copy must land the
// same pixels a direct draw of the glow and the glyphs lands, at 96 dpi and on scaled screens,
// a line that differs in anything drawn must not be served an earlier line's picture, and the
// kept pictures stay within their bounds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include "test_window.h"
#include "ui/win32/font_cache.h"
#include "ui/win32/gdiplus_canvas.h"
#include "ui/win32/glow_text_cache.h"

namespace tavo {
namespace {

using namespace Gdiplus;
using win32::GdiplusCanvas;

constexpr Size Surface{240, 64};  // layout pixels
constexpr Rect Clip{10, 10, 200, 44};  // narrower than a long line's overhang

struct Line {
  std::u16string text;
  Rect box;
  std::uint32_t colour, glow;
  int opacity = 255;
  TextLook look{TextAlign::Centre, false, 0, 2};
};

std::unique_ptr<Bitmap> background(DisplayScale scale) {
  const Size size = scale.toDevice(Surface);
  auto bitmap = std::make_unique<Bitmap>(size.width, size.height, PixelFormat32bppPARGB);
  Graphics graphics(bitmap.get());
  SolidBrush brush(Color(255, 40, 90, 150));
  graphics.FillRectangle(&brush, 0, 0, size.width, size.height / 2);  // lower half transparent
  return bitmap;
}

TextLook lookOf(const Line& line) {
  TextLook look = line.look;
  look.glow = line.glow;
  return look;
}

void drawnThroughCanvas(Bitmap& bitmap, const Line& line, const FontSpec& font,
                        DisplayScale scale) {
  Graphics graphics(&bitmap);
  GdiplusCanvas canvas(graphics, scale);
  canvas.setOpacity(line.opacity);
  canvas.setClip(Clip);
  canvas.drawText(line.text, line.box, font, line.colour, lookOf(line));
}

Color faded(std::uint32_t argb, int opacity) {
  return Color(BYTE((argb >> 24) * opacity / 255), BYTE(argb >> 16), BYTE(argb >> 8), BYTE(argb));
}

// The glow and the glyphs drawn straight onto the surface, through the canvas's transform.
void drawnDirectly(Bitmap& bitmap, const Line& line, const FontSpec& font, DisplayScale scale) {
  Graphics graphics(&bitmap);
  GdiplusCanvas canvas(graphics, scale);  // the same graphics settings and transform
  canvas.setClip(Clip);
  const std::wstring text = win32::toWide(line.text);
  Font& gdiFont = win32::fontCache().font(font);
  std::unique_ptr<StringFormat> format = win32::lineFormat(line.look);
  RectF layout(REAL(line.box.x), REAL(line.box.y), REAL(line.box.width), REAL(line.box.height));
  std::unique_ptr<GraphicsPath> outline = win32::glyphOutline(text, layout, gdiFont, *format);
  win32::drawGlowText(graphics, text, layout, gdiFont, *format, faded(line.colour, line.opacity),
                      faded(line.glow, line.opacity), line.look.glowWidth, outline.get());
}

// The largest difference of any channel between the two pictures.
int largestDifference(Bitmap& a, Bitmap& b) {
  int largest = 0;
  for (UINT y = 0; y < a.GetHeight(); ++y) {
    for (UINT x = 0; x < a.GetWidth(); ++x) {
      Color p, q;
      a.GetPixel(INT(x), INT(y), &p);
      b.GetPixel(INT(x), INT(y), &q);
      for (int shift : {0, 8, 16, 24})
        largest = std::max(largest, std::abs(int((p.GetValue() >> shift) & 255) -
                                             int((q.GetValue() >> shift) & 255)));
    }
  }
  return largest;
}

// Pixels of the surface that the line changed from the bare background.
int changedPixels(Bitmap& drawn, DisplayScale scale) {
  std::unique_ptr<Bitmap> bare = background(scale);
  int changed = 0;
  for (UINT y = 0; y < drawn.GetHeight(); ++y) {
    for (UINT x = 0; x < drawn.GetWidth(); ++x) {
      Color p, q;
      drawn.GetPixel(INT(x), INT(y), &p);
      bare->GetPixel(INT(x), INT(y), &q);
      changed += p.GetValue() != q.GetValue();
    }
  }
  return changed;
}

TEST(GlowTextCache, KeptPicturesLandTheSamePixelsAsADirectDraw) {
  test::ensureToolkit();
  const TextLook rightMiddle{TextAlign::Right, true, 0, 2};
  // In order, each line differing from the one before in one thing that changes its pixels: a
  // line; its colour; its text; its place, glow colour and opacity; a line much wider than its
  // box; the same in a wider box; its glow's width; a short line at the right and middle of a
  // wide, tall box. The same lines follow in another font and at other scales.
  const Line lines[] = {
      {u"微信音乐1", {40, 20, 80, 16}, 0xFF101010, 0xFFFFFFFF},
      {u"微信音乐1", {40, 20, 80, 16}, 0xFFC02020, 0xFFFFFFFF},
      {u"Steam音乐62", {40, 20, 80, 16}, 0xFFC02020, 0xFFFFFFFF},
      {u"Steam音乐62", {58, 28, 80, 16}, 0xFFC02020, 0xFFFFFF00, 128},
      {u"播放器浏览器助手工具游戏记事本", {70, 24, 80, 16}, 0xFF101010, 0xFFFFFFFF},
      {u"播放器浏览器助手工具游戏记事本", {70, 24, 100, 16}, 0xFF101010, 0xFFFFFFFF},
      {u"播放器浏览器助手工具游戏记事本", {70, 24, 100, 16}, 0xFF101010, 0xFFFFFFFF, 255,
       {TextAlign::Centre, false, 0, 3}},
      {u"QQ", {20, 12, 180, 40}, 0xFF101010, 0xFFFFFFFF, 255, rightMiddle},
  };
  win32::glowTextCache().clear();
  for (int dpi : {96, 144, 192}) {
    const DisplayScale scale = scaleOfDpi(dpi);
    for (const FontSpec& font : {FontSpec{"", 12, 0}, FontSpec{"", 14, FontBold}}) {
      for (const Line& line : lines) {
        // The first draw makes the picture (or, were a line told apart wrongly, finds the line
        // before's); the second copies it, onto a fresh surface as each repaint has.
        std::unique_ptr<Bitmap> first = background(scale);
        drawnThroughCanvas(*first, line, font, scale);
        std::unique_ptr<Bitmap> kept = background(scale), direct = background(scale);
        drawnThroughCanvas(*kept, line, font, scale);
        drawnDirectly(*direct, line, font, scale);
        // Glyphs and glow are blended into the picture first and onto the surface afterwards:
        // rounding of the premultiplied channels may differ by a step or two, never more.
        const std::string where = std::to_string(dpi) + " dpi, line at " +
                                  std::to_string(line.box.x) + "," + std::to_string(line.box.y) +
                                  ", size " + std::to_string(font.size);
        EXPECT_GT(changedPixels(*direct, scale), 50) << where;
        EXPECT_LE(largestDifference(*first, *direct), 2) << where;
        EXPECT_LE(largestDifference(*kept, *direct), 2) << "kept, " << where;
      }
    }
  }
}

TEST(GlowTextCache, StaysWithinItsBoundsAndDrawsLargeLinesDirectly) {
  test::ensureToolkit();
  win32::GlowTextCache& cache = win32::glowTextCache();
  cache.clear();
  const DisplayScale scale = scaleOfDpi(192);
  std::unique_ptr<Bitmap> surface = background(scale);
  for (int i = 0; i < 600; ++i) {
    Line line{u"程序 " + std::u16string(1, char16_t(u'0' + i % 10)) + char16_t(0x4E00 + i),
              {40, 20, 80, 16}, 0xFF101010, 0xFFFFFFFF};
    drawnThroughCanvas(*surface, line, FontSpec{"", 12, 0}, scale);
    ASSERT_LE(cache.entries(), win32::GlowTextCache::MaxEntries);
    ASSERT_LE(cache.bytes(), win32::GlowTextCache::MaxBytes);
  }
  EXPECT_GT(cache.entries(), 100u);  // the bounds leave room for a few screens of captions

  // A line whose picture would pass a megabyte is drawn, not kept.
  const std::size_t before = cache.bytes();
  const Line huge{u"微信音乐", {-20, -40, 400, 300}, 0xFF101010, 0xFFFFFFFF};
  const FontSpec large{"", 200, 0};
  std::unique_ptr<Bitmap> drawn = background(scale), direct = background(scale);
  drawnThroughCanvas(*drawn, huge, large, scale);
  drawnDirectly(*direct, huge, large, scale);
  EXPECT_GT(changedPixels(*drawn, scale), 1000);
  EXPECT_LE(largestDifference(*drawn, *direct), 2);
  EXPECT_LE(cache.bytes(), before);
}

}  // namespace
}  // namespace tavo
