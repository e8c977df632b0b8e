#pragma once
// How the launcher's pictures are decoded: an icon file whose image is a bitmap (every grid
// picture made for a screen above 96 dpi, and most programs' 48-pixel images) is read by the
// launcher's own reader (icons/bitmap_icon_pixels.h) and only converted by GDI+, as the
// toolkit's decoder converts what it decodes; everything else goes to the toolkit's decoder.
// GDI+ under Wine took some 5 ms to decode one such icon: 45 of them, a page of the grid, made
// the first frame of a start wait 170-240 ms.

namespace tavo {

// Installs the reader in front of the toolkit's picture decoder (once, after the toolkit's
// initialisation).
void readBitmapIconsOurselves();

}  // namespace tavo
