#pragma once
// How the launcher's pictures are decoded: an icon file whose image is a bitmap (every grid
// picture made for a screen above 96 dpi, and most programs' 48-pixel images) is read by the
// launcher's own reader (icons/bitmap_icon_pixels.h) and only converted by GDI+, as the
// toolkit's decoder converts what it decodes; everything else goes to the toolkit's decoder.
// GDI+ under Wine took some 5 ms to decode one such icon: 45 of them, a page of the grid, made
// the first frame of a start wait 170-240 ms.
// PNG pictures (the toolkit's button faces and strips, the weather pictures) are read by the
// launcher's own PNG reader (icons/png_pixels.h), whose pixels are the platform's byte for
// byte: GDI+ decodes them through the Windows Imaging Component, which a start that takes its
// background from the start pictures file would otherwise load for the search button's face
// alone (some 15-20 ms under Wine) before its first frame. A PNG the reader refuses goes to
// the toolkit's decoder.

namespace tavo {

// Installs the reader in front of the toolkit's picture decoder (once, after the toolkit's
// initialisation).
void readBitmapIconsOurselves();

}  // namespace tavo
