// Glowing lines are drawn once into a kept picture and copied afterwards: the copy must land the
// same pixels a direct draw of the glow and the glyphs lands, and a changed line, colour or
// opacity must not be served an earlier line's picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include "test_window.h"
#include "ui/win32/font_cache.h"
#include "ui/win32/gdiplus_canvas.h"

namespace tavo {
namespace {

using namespace Gdiplus;
using win32::GdiplusCanvas;

constexpr int Width = 240, Height = 64;
constexpr Rect Clip{10, 10, 200, 44};  // narrower than a long line's overhang

struct Line {
  std::u16string text;
  Rect box;
  std::uint32_t colour, glow;
  int opacity;
};

std::unique_ptr<Bitmap> background() {
  auto bitmap = std::make_unique<Bitmap>(Width, Height, PixelFormat32bppPARGB);
  Graphics graphics(bitmap.get());
  SolidBrush brush(Color(255, 40, 90, 150));
  graphics.FillRectangle(&brush, 0, 0, Width, Height / 2);  // lower half stays transparent
  return bitmap;
}

void drawnThroughCanvas(Bitmap& bitmap, const Line& line, const FontSpec& font) {
  Graphics graphics(&bitmap);
  GdiplusCanvas canvas(graphics);
  canvas.setOpacity(line.opacity);
  canvas.setClip(Clip);
  canvas.drawText(line.text, line.box, font, line.colour, {TextAlign::Centre, false, line.glow, 2});
}

Color faded(std::uint32_t argb, int opacity) {
  return Color(BYTE((argb >> 24) * opacity / 255), BYTE(argb >> 16), BYTE(argb >> 8), BYTE(argb));
}

void drawnDirectly(Bitmap& bitmap, const Line& line, const FontSpec& font) {
  Graphics graphics(&bitmap);
  GdiplusCanvas canvas(graphics);  // the same graphics settings the canvas makes
  graphics.SetClip(Gdiplus::Rect(Clip.x, Clip.y, Clip.width, Clip.height));
  std::unique_ptr<StringFormat> format(win32::textFormat().Clone());
  format->SetAlignment(StringAlignmentCenter);
  RectF layout(REAL(line.box.x), REAL(line.box.y), REAL(line.box.width), REAL(line.box.height));
  win32::drawGlowText(graphics, win32::toWide(line.text), layout, win32::fontCache().font(font),
                      *format, faded(line.colour, line.opacity), faded(line.glow, line.opacity), 2);
}

// The largest difference of any channel between the two pictures.
int largestDifference(Bitmap& a, Bitmap& b) {
  int largest = 0;
  for (int y = 0; y < Height; ++y) {
    for (int x = 0; x < Width; ++x) {
      Color p, q;
      a.GetPixel(x, y, &p);
      b.GetPixel(x, y, &q);
      for (int shift : {0, 8, 16, 24})
        largest = std::max(largest, std::abs(int((p.GetValue() >> shift) & 255) -
                                             int((q.GetValue() >> shift) & 255)));
    }
  }
  return largest;
}

TEST(GlowTextCache, KeptPicturesLandTheSamePixelsAsADirectDraw) {
  test::ensureToolkit();
  const FontSpec font{"", 12, 0};
  // In order: a line, the same line in another colour, another line in the same box, the first
  // line at another place and at half opacity, a line much wider than its box, one bold.
  const Line lines[] = {
      {u"微信音乐1", {40, 20, 80, 16}, 0xFF101010, 0xFFFFFFFF, 255},
      {u"微信音乐1", {40, 20, 80, 16}, 0xFFC02020, 0xFFFFFFFF, 255},
      {u"Steam音乐62", {40, 20, 80, 16}, 0xFF101010, 0xFFFFFFFF, 255},
      {u"微信音乐1", {57, 27, 80, 16}, 0xFF101010, 0xFFFFFF00, 128},
      {u"播放器浏览器助手工具游戏记事本", {70, 24, 80, 16}, 0xFF101010, 0xFFFFFFFF, 255},
  };
  for (const FontSpec& f : {font, FontSpec{"", 14, FontBold}}) {
    for (const Line& line : lines) {
      // The first draw makes the picture (or, were a line told apart wrongly, finds the line
      // before's); the second copies it, onto a fresh surface as each repaint has.
      std::unique_ptr<Bitmap> first = background();
      drawnThroughCanvas(*first, line, f);
      std::unique_ptr<Bitmap> cached = background(), direct = background();
      drawnThroughCanvas(*cached, line, f);
      drawnDirectly(*direct, line, f);
      // Glyphs and glow are blended into the picture first and onto the surface afterwards:
      // rounding of the premultiplied channels may differ by a step or two, never more.
      EXPECT_LE(largestDifference(*first, *direct), 2)
          << "line at " << line.box.x << "," << line.box.y << ", size " << f.size;
      EXPECT_LE(largestDifference(*cached, *direct), 2)
          << "kept line at " << line.box.x << "," << line.box.y << ", size " << f.size;
    }
  }
}

}  // namespace
}  // namespace tavo
