#pragma once
// The part of a host's window that does not change with its elements: the background colour
// and picture inside the rounded window shape, at the window's opacity (the layer, which a
// later start may take from the start pictures instead of drawing it), with the window icon
// and title of the caption area drawn over it. Rendered once into a buffer the repaints copy
// from.
#include <windows.h>

#include <cstdint>
#include <string>

#include "ui/display_scale.h"
#include "ui/geometry.h"
#include "ui/win32/gdiplus_picture.h"

namespace tavo::win32 {

struct BackgroundSpec {
  const GdiplusPicture* picture = nullptr;
  std::uint32_t colour = 0xFFFFFFFF;
  int opacity = 255;       // the window's, applied to the whole background
  int mode = 1;            // 1: stretched over the client area; else at its natural size
  int cornerRadius = 7;
  unsigned captionStyle = 0;
  DisplayScale scale;      // of the window: layout lengths are in 96-dpi pixels
};

// Fills `pixels` (size.width * size.height premultiplied ARGB values, the window's own pixels)
// with the background layer: colour and picture.
void renderBackgroundLayer(const BackgroundSpec& look, Size size, std::uint32_t* pixels);

// The window's text, the caption's title.
std::wstring windowText(HWND window);

// Draws the caption's icon and title, as the look's caption style asks, over the layer.
void drawCaptionDecor(HWND window, const BackgroundSpec& look, Size size, std::uint32_t* pixels);

// Blur behind the window where the system offers it (desktop composition of version 6).
void enableBlurBehind(HWND window);

}  // namespace tavo::win32
