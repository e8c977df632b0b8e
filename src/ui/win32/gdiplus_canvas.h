#pragma once
// The canvas over a GDI+ graphics object that draws onto a premultiplied 32-bit surface.
#include <windows.h>
#include <gdiplus.h>

#include <memory>
#include <optional>

#include "ui/canvas.h"
#include "ui/display_scale.h"
#include "ui/win32/glow_text_cache.h"
#include "ui/win32/monotonic_clock.h"

namespace tavo::win32 {

// Elements draw in 96-dpi pixels; at another scale the canvas sets a scaling world transform on
// the graphics, so that outlines, text and rounded shapes are drawn at the surface's own
// resolution, and places rectangles, pictures and clips on whole surface pixels itself.
class GdiplusCanvas : public Canvas {
 public:
  explicit GdiplusCanvas(Gdiplus::Graphics& graphics, DisplayScale scale = {});

  DisplayScale scale() const { return scale_; }
  // Nothing is drawn outside this rectangle of surface pixels from now on, whatever the clips
  // set later; the clip is set to it.
  void limitTo(Rect device);

  void setOpacity(int alpha) override { opacity_ = alpha; }
  void setClip(Rect clip) override;
  void clipRoundRect(Rect r, int radius) override;
  void fillRect(Rect r, std::uint32_t argb) override;
  void fillRoundRect(Rect r, int radius, std::uint32_t argb) override;
  void strokeRect(Rect r, std::uint32_t argb, LineKind kind) override;
  void strokeRoundRect(Rect r, int radius, std::uint32_t argb) override;
  void drawPicture(const Picture& picture, Rect dest, int frame) override;
  void drawPictureCell(const Picture& picture, int cell, int cells, Rect dest) override;
  void drawText(std::u16string_view text, Rect box, const FontSpec& font, std::uint32_t argb,
                const TextLook& look) override;
  // From now on the repaint has `ms` for work new to the drawing; without it, all the time it
  // needs. (Under Wine a new glowing caption costs some 3 to 5 ms, a picture's decoding 1 to 3,
  // a layered update of the window about 10.)
  void limitTime(double ms) { deadline_ = monotonicMs() + ms; }
  bool timeIsUp() const override { return deadline_ && monotonicMs() >= *deadline_; }
  bool textIsNew(std::u16string_view text, Rect box, const FontSpec& font, std::uint32_t argb,
                 const TextLook& look) const override;

 private:
  Gdiplus::Color colour(std::uint32_t argb) const;
  // The line as the glow cache knows it; none when it has no glow to draw.
  std::optional<GlowTextLine> glowingLine(std::u16string_view text, Rect box, const FontSpec& font,
                                          std::uint32_t argb, const TextLook& look) const;
  void drawBitmap(Gdiplus::Bitmap& bitmap, Rect dest, Gdiplus::Rect source);

  void setDeviceClip(Rect device);

  Gdiplus::Graphics& graphics_;
  DisplayScale scale_;
  std::optional<Rect> limit_;
  int opacity_ = 255;
  std::optional<double> deadline_;
};

// While it lives, the graphics draws in surface pixels: its world transform is put aside.
class DevicePixels {
 public:
  explicit DevicePixels(Gdiplus::Graphics& graphics) : graphics_(graphics) {
    graphics_.GetTransform(&saved_);
    graphics_.ResetTransform();
  }
  ~DevicePixels() { graphics_.SetTransform(&saved_); }
  DevicePixels(const DevicePixels&) = delete;
  DevicePixels& operator=(const DevicePixels&) = delete;

 private:
  Gdiplus::Graphics& graphics_;
  Gdiplus::Matrix saved_;
};

// The format text is drawn and measured with, so that measuring matches drawing.
const Gdiplus::StringFormat& textFormat();
Size measureTextWith(std::u16string_view text, const FontSpec& font);
// As the text is drawn at a scale, in layout pixels; a line measured before (or kept from an
// earlier start) is taken from the measured text cache (measured_text_cache.h).
Size measureTextAt(std::u16string_view text, const FontSpec& font, DisplayScale scale);
// The same, measured by GDI+ now.
Size measureTextNow(std::u16string_view text, const FontSpec& font, DisplayScale scale);

// The format of a line of that look: textFormat() with the line's alignment in its box.
std::unique_ptr<Gdiplus::StringFormat> lineFormat(const TextLook& look);
// The glyphs' outline laid out in `layout`, its curves already straight lines; null when the
// text has no outline.
std::unique_ptr<Gdiplus::GraphicsPath> glyphOutline(const std::wstring& text, Gdiplus::RectF layout,
                                                    Gdiplus::Font& font,
                                                    const Gdiplus::StringFormat& format);
// One line laid out in `layout`: its glow (`outline` widened by a pen of twice glowWidth, when
// there is an outline, glowWidth > 0 and the glow is not transparent) and its glyphs over it.
void drawGlowText(Gdiplus::Graphics& graphics, const std::wstring& text, Gdiplus::RectF layout,
                  Gdiplus::Font& font, const Gdiplus::StringFormat& format, Gdiplus::Color colour,
                  Gdiplus::Color glow, int glowWidth, const Gdiplus::GraphicsPath* outline);

// A rounded rectangle path; radius 0 gives a plain rectangle.
void addRoundRect(Gdiplus::GraphicsPath& path, Gdiplus::RectF r, float radius);

}  // namespace tavo::win32
