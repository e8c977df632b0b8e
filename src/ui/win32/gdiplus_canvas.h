#pragma once
// The canvas over a GDI+ graphics object that draws onto a premultiplied 32-bit surface.
#include <windows.h>
#include <gdiplus.h>

#include "ui/canvas.h"

namespace tavo::win32 {

class GdiplusCanvas : public Canvas {
 public:
  explicit GdiplusCanvas(Gdiplus::Graphics& graphics);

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

 private:
  Gdiplus::Color colour(std::uint32_t argb) const;
  void drawBitmap(Gdiplus::Bitmap& bitmap, Rect dest, Gdiplus::Rect source);

  Gdiplus::Graphics& graphics_;
  int opacity_ = 255;
};

// The format text is drawn and measured with, so that measuring matches drawing.
const Gdiplus::StringFormat& textFormat();
Size measureTextWith(std::u16string_view text, const FontSpec& font);

// A rounded rectangle path; radius 0 gives a plain rectangle.
void addRoundRect(Gdiplus::GraphicsPath& path, Gdiplus::RectF r, float radius);

}  // namespace tavo::win32
