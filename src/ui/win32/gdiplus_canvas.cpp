#include "ui/win32/gdiplus_canvas.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "ui/win32/font_cache.h"
#include "ui/win32/gdiplus_picture.h"
#include "ui/win32/glow_text_cache.h"
#include "ui/win32/measured_text_cache.h"

namespace tavo::win32 {

using namespace Gdiplus;

namespace {

RectF toRectF(Rect r) { return RectF(REAL(r.x), REAL(r.y), REAL(r.width), REAL(r.height)); }

StringAlignment alignmentOf(TextAlign align) {
  switch (align) {
    case TextAlign::Centre: return StringAlignmentCenter;
    case TextAlign::Right: return StringAlignmentFar;
    default: return StringAlignmentNear;
  }
}

// Enough straight steps for a cubic Bezier that none strays more than a quarter pixel from the
// curve: n = sqrt(3/4 * d / tolerance), d the larger second difference of its control points.
int curveSteps(PointF p0, PointF p1, PointF p2, PointF p3) {
  auto length = [](float x, float y) { return std::sqrt(double(x) * x + double(y) * y); };
  double d = std::max(length(p0.X - 2 * p1.X + p2.X, p0.Y - 2 * p1.Y + p2.Y),
                      length(p1.X - 2 * p2.X + p3.X, p1.Y - 2 * p2.Y + p3.Y));
  double steps = std::ceil(std::sqrt(0.75 * d / 0.25));
  return std::isfinite(steps) ? std::clamp(static_cast<int>(steps), 1, 64) : 1;
}

PointF curvePoint(PointF p0, PointF p1, PointF p2, PointF p3, double t) {
  double u = 1 - t;
  double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
  return PointF(REAL(a * p0.X + b * p1.X + c * p2.X + d * p3.X),
                REAL(a * p0.Y + b * p1.Y + c * p2.Y + d * p3.Y));
}

// The path with every curve replaced by straight lines in a bounded number of steps. Wine's
// GDI+ widens a path for a pen by halving its curves until each half looks flat, and for some
// glyph outlines at some positions float rounding keeps a half from ever passing: the halving
// recursed until the stack overflowed. Handing it lines only leaves it nothing to halve.
std::unique_ptr<GraphicsPath> withCurvesFlattened(const GraphicsPath& path) {
  INT count = path.GetPointCount();
  if (count <= 0) return nullptr;
  std::vector<PointF> points(count);
  std::vector<BYTE> types(count);
  if (path.GetPathPoints(points.data(), count) != Ok || path.GetPathTypes(types.data(), count) != Ok)
    return nullptr;
  std::vector<PointF> flatPoints;
  std::vector<BYTE> flatTypes;
  for (INT i = 0; i < count; ++i) {
    bool curve = (types[i] & PathPointTypePathTypeMask) == PathPointTypeBezier;
    if (!curve || i == 0 || i + 2 >= count) {
      flatPoints.push_back(points[i]);
      flatTypes.push_back(curve ? BYTE((types[i] & ~PathPointTypePathTypeMask) | PathPointTypeLine)
                                : types[i]);
      continue;
    }
    PointF p0 = points[i - 1], p1 = points[i], p2 = points[i + 1], p3 = points[i + 2];
    int steps = curveSteps(p0, p1, p2, p3);
    for (int step = 1; step < steps; ++step) {
      flatPoints.push_back(curvePoint(p0, p1, p2, p3, double(step) / steps));
      flatTypes.push_back(PathPointTypeLine);
    }
    flatPoints.push_back(p3);  // the curve's own end, with its flags (a figure's close)
    flatTypes.push_back(BYTE((types[i + 2] & ~PathPointTypePathTypeMask) | PathPointTypeLine));
    i += 2;
  }
  auto flat = std::make_unique<GraphicsPath>(flatPoints.data(), flatTypes.data(),
                                             static_cast<INT>(flatPoints.size()), path.GetFillMode());
  return flat->GetLastStatus() == Ok ? std::move(flat) : nullptr;
}

}  // namespace

void addRoundRect(GraphicsPath& path, RectF r, float radius) {
  radius = std::min({radius, r.Width / 2, r.Height / 2});
  if (radius <= 0) {
    path.AddRectangle(r);
    return;
  }
  float d = radius * 2;
  path.AddArc(r.X, r.Y, d, d, 180, 90);
  path.AddArc(r.X + r.Width - d, r.Y, d, d, 270, 90);
  path.AddArc(r.X + r.Width - d, r.Y + r.Height - d, d, d, 0, 90);
  path.AddArc(r.X, r.Y + r.Height - d, d, d, 90, 90);
  path.CloseFigure();
}

const StringFormat& textFormat() {
  static std::unique_ptr<StringFormat> format = [] {
    auto f = std::unique_ptr<StringFormat>(StringFormat::GenericTypographic()->Clone());
    f->SetFormatFlags(f->GetFormatFlags() | StringFormatFlagsMeasureTrailingSpaces |
                      StringFormatFlagsNoWrap);
    f->SetTrimming(StringTrimmingNone);
    return f;
  }();
  return *format;
}

Size measureTextWith(std::u16string_view text, const FontSpec& font) { return measureTextAt(text, font, {}); }

Size measureTextAt(std::u16string_view text, const FontSpec& font, DisplayScale scale) {
  const std::string key = measuredTextKey(text, font, scale);
  if (std::optional<Size> kept = measuredTextCache().find(key)) return *kept;
  const Size size = measureTextNow(text, font, scale);
  measuredTextCache().put(key, size);
  return size;
}

Size measureTextNow(std::u16string_view text, const FontSpec& font, DisplayScale scale) {
  static Bitmap scratch(1, 1, PixelFormat32bppPARGB);
  Graphics graphics(&scratch);
  graphics.SetTextRenderingHint(TextRenderingHintAntiAliasGridFit);
  // Glyphs fitted to a finer grid are not exactly their 96-dpi widths scaled: measured through
  // the same transform they are drawn with, the width is theirs on that screen, in layout pixels.
  if (!scale.identity()) graphics.ScaleTransform(scale.factor(), scale.factor());
  std::wstring wide = toWide(text);
  RectF bounds;
  graphics.MeasureString(wide.c_str(), static_cast<INT>(wide.size()), &fontCache().font(font),
                         PointF(0, 0), &textFormat(), &bounds);
  return {static_cast<int>(std::ceil(bounds.Width)), static_cast<int>(std::ceil(bounds.Height))};
}

GdiplusCanvas::GdiplusCanvas(Graphics& graphics, DisplayScale scale)
    : graphics_(graphics), scale_(scale) {
  graphics_.SetTextRenderingHint(TextRenderingHintAntiAliasGridFit);
  graphics_.SetCompositingMode(CompositingModeSourceOver);
  graphics_.SetCompositingQuality(CompositingQualityHighSpeed);
  graphics_.SetInterpolationMode(InterpolationModeBilinear);
  graphics_.SetPixelOffsetMode(PixelOffsetModeHalf);
  if (!scale_.identity()) graphics_.ScaleTransform(scale_.factor(), scale_.factor());
}

Color GdiplusCanvas::colour(std::uint32_t argb) const {
  std::uint32_t alpha = (argb >> 24) * static_cast<std::uint32_t>(opacity_) / 255;
  return Color(static_cast<BYTE>(alpha), static_cast<BYTE>(argb >> 16), static_cast<BYTE>(argb >> 8),
               static_cast<BYTE>(argb));
}

void GdiplusCanvas::setDeviceClip(Rect clip) {
  DevicePixels device(graphics_);
  graphics_.SetClip(Gdiplus::Rect(clip.x, clip.y, clip.width, clip.height));
}

void GdiplusCanvas::limitTo(Rect device) {
  limit_ = device;
  setDeviceClip(device);
}

// The clip holds every surface pixel the rectangle touches, within the limit.
void GdiplusCanvas::setClip(Rect clip) {
  Rect device = scale_.coverOnDevice(clip);
  setDeviceClip(limit_ ? intersection(device, *limit_) : device);
}

void GdiplusCanvas::clipRoundRect(Rect r, int radius) {
  GraphicsPath path;
  addRoundRect(path, toRectF(r), REAL(radius));
  graphics_.SetClip(&path, CombineModeIntersect);
}

void GdiplusCanvas::fillRect(Rect r, std::uint32_t argb) {
  if (r.empty()) return;
  SolidBrush brush(colour(argb));
  Rect d = scale_.toDevice(r);
  DevicePixels device(graphics_);
  graphics_.FillRectangle(&brush, d.x, d.y, d.width, d.height);
}

void GdiplusCanvas::fillRoundRect(Rect r, int radius, std::uint32_t argb) {
  if (r.empty()) return;
  GraphicsPath path;
  addRoundRect(path, toRectF(r), REAL(radius));
  SolidBrush brush(colour(argb));
  graphics_.SetSmoothingMode(SmoothingModeAntiAlias);
  graphics_.FillPath(&brush, &path);
  graphics_.SetSmoothingMode(SmoothingModeNone);
}

void GdiplusCanvas::strokeRect(Rect r, std::uint32_t argb, LineKind kind) {
  if (r.empty()) return;
  // A line of whole surface pixels, one layout pixel thick rounded down.
  const Rect d = scale_.toDevice(r);
  const int width = std::max(1, scale_.dpi / BaseDpi);
  if (d.empty()) return;
  Pen pen(colour(argb), REAL(width));
  if (kind == LineKind::Dashed) pen.SetDashStyle(DashStyleDash);
  // With half-pixel offsets a line of width w drawn at x + w / 2 covers exactly the columns x to
  // x + w - 1.
  const REAL half = REAL(width) / 2;
  DevicePixels device(graphics_);
  graphics_.SetPixelOffsetMode(PixelOffsetModeNone);
  graphics_.DrawRectangle(&pen, REAL(d.x) + half, REAL(d.y) + half, REAL(d.width - width),
                          REAL(d.height - width));
  graphics_.SetPixelOffsetMode(PixelOffsetModeHalf);
}

void GdiplusCanvas::strokeRoundRect(Rect r, int radius, std::uint32_t argb) {
  if (r.empty()) return;
  GraphicsPath path;
  addRoundRect(path, RectF(REAL(r.x) + 0.5f, REAL(r.y) + 0.5f, REAL(r.width - 1), REAL(r.height - 1)),
               REAL(radius));
  Pen pen(colour(argb), 1);
  graphics_.SetPixelOffsetMode(PixelOffsetModeNone);
  graphics_.SetSmoothingMode(SmoothingModeAntiAlias);
  graphics_.DrawPath(&pen, &path);
  graphics_.SetSmoothingMode(SmoothingModeNone);
  graphics_.SetPixelOffsetMode(PixelOffsetModeHalf);
}

void GdiplusCanvas::drawBitmap(Bitmap& bitmap, Rect dest, Gdiplus::Rect source) {
  Gdiplus::Rect target(dest.x, dest.y, dest.width, dest.height);
  if (opacity_ >= 255) {
    graphics_.DrawImage(&bitmap, target, source.X, source.Y, source.Width, source.Height, UnitPixel);
    return;
  }
  ColorMatrix matrix = {{{1, 0, 0, 0, 0},
                         {0, 1, 0, 0, 0},
                         {0, 0, 1, 0, 0},
                         {0, 0, 0, REAL(opacity_) / 255, 0},
                         {0, 0, 0, 0, 1}}};
  ImageAttributes attributes;
  attributes.SetColorMatrix(&matrix);
  graphics_.DrawImage(&bitmap, target, source.X, source.Y, source.Width, source.Height, UnitPixel,
                      &attributes);
}

void GdiplusCanvas::drawPicture(const Picture& picture, Rect dest, int frame) {
  if (dest.empty()) return;
  const auto& gdiplus = static_cast<const GdiplusPicture&>(picture);
  // Scaled once, to the surface pixels it covers, and cached: repeated draws at one size are
  // straight copies.
  const Rect d = scale_.toDevice(dest);
  if (d.empty()) return;
  Bitmap* bitmap = gdiplus.scaled(frame, {d.width, d.height});
  if (!bitmap) return;
  DevicePixels device(graphics_);
  drawBitmap(*bitmap, d, Gdiplus::Rect(0, 0, d.width, d.height));
}

void GdiplusCanvas::drawPictureCell(const Picture& picture, int cell, int cells, Rect dest) {
  const auto& gdiplus = static_cast<const GdiplusPicture&>(picture);
  Bitmap* bitmap = gdiplus.frame(0);
  if (!bitmap || cells <= 0 || cell < 0 || cell >= cells || dest.empty()) return;
  int cellWidth = picture.size().width / cells;
  const Rect d = scale_.toDevice(dest);
  if (d.empty()) return;
  DevicePixels device(graphics_);
  drawBitmap(*bitmap, d, Gdiplus::Rect(cell * cellWidth, 0, cellWidth, picture.size().height));
}

std::unique_ptr<StringFormat> lineFormat(const TextLook& look) {
  std::unique_ptr<StringFormat> format(textFormat().Clone());
  format->SetAlignment(alignmentOf(look.align));
  format->SetLineAlignment(look.middle ? StringAlignmentCenter : StringAlignmentNear);
  return format;
}

std::unique_ptr<GraphicsPath> glyphOutline(const std::wstring& text, RectF layout, Font& font,
                                           const StringFormat& format) {
  FontFamily family;
  font.GetFamily(&family);
  GraphicsPath path;
  path.AddString(text.c_str(), static_cast<INT>(text.size()), &family, font.GetStyle(),
                 font.GetSize(), layout, &format);
  return withCurvesFlattened(path);
}

void drawGlowText(Graphics& graphics, const std::wstring& text, RectF layout, Font& font,
                  const StringFormat& format, Color colour, Color glow, int glowWidth,
                  const GraphicsPath* outline) {
  if (outline && glow.GetA() != 0 && glowWidth > 0) {
    Pen pen(glow, REAL(glowWidth * 2));
    pen.SetLineJoin(LineJoinRound);
    graphics.SetSmoothingMode(SmoothingModeAntiAlias);
    graphics.DrawPath(&pen, outline);
    graphics.SetSmoothingMode(SmoothingModeNone);
  }
  SolidBrush brush(colour);
  graphics.DrawString(text.c_str(), static_cast<INT>(text.size()), &font, layout, &format, &brush);
}

std::optional<GlowTextLine> GdiplusCanvas::glowingLine(std::u16string_view text, Rect box,
                                                       const FontSpec& font, std::uint32_t argb,
                                                       const TextLook& look) const {
  const Color glow = colour(look.glow);
  if (glow.GetA() == 0 || look.glowWidth <= 0) return std::nullopt;
  return GlowTextLine{text, {box.width, box.height}, font, colour(argb).GetValue(), glow.GetValue(),
                      look, scale_};
}

bool GdiplusCanvas::textIsNew(std::u16string_view text, Rect box, const FontSpec& font,
                              std::uint32_t argb, const TextLook& look) const {
  if (text.empty() || box.empty()) return false;
  const std::optional<GlowTextLine> line = glowingLine(text, box, font, argb, look);
  return line && !glowTextCache().holds(*line);
}

void GdiplusCanvas::drawText(std::u16string_view text, Rect box, const FontSpec& font,
                             std::uint32_t argb, const TextLook& look) {
  if (text.empty() || box.empty()) return;
  const std::optional<GlowTextLine> line = glowingLine(text, box, font, argb, look);
  if (line) {
    // Glowing lines are drawn once, at the surface's resolution, into a picture and copied
    // afterwards onto whole surface pixels.
    const GlowTextImage& image = glowTextCache().image(*line);
    if (image.bitmap) {
      const Point at = scale_.toDevice(Point{box.x, box.y});
      Gdiplus::Rect target(at.x + image.offset.x, at.y + image.offset.y,
                           INT(image.bitmap->GetWidth()), INT(image.bitmap->GetHeight()));
      DevicePixels device(graphics_);
      graphics_.SetInterpolationMode(InterpolationModeNearestNeighbor);
      graphics_.DrawImage(image.bitmap.get(), target, 0, 0, target.Width, target.Height, UnitPixel);
      graphics_.SetInterpolationMode(InterpolationModeBilinear);
      return;
    }
  }
  // Plain lines, and glowing ones too large to keep, are drawn directly.
  std::wstring wide = toWide(text);
  Font& gdiFont = fontCache().font(font);
  std::unique_ptr<StringFormat> format = lineFormat(look);
  RectF layout = toRectF(box);
  std::unique_ptr<GraphicsPath> outline =
      line ? glyphOutline(wide, layout, gdiFont, *format) : nullptr;
  drawGlowText(graphics_, wide, layout, gdiFont, *format, colour(argb), colour(look.glow),
               look.glowWidth, outline.get());
}

}  // namespace tavo::win32
