#pragma once
// The icon pictures of screens above 96 dpi (sized_icon_picture.h), with the Windows Imaging
// Component decoding what the launcher does not read itself: PNG images and unusual bitmaps.
// COM must be initialised on the calling thread, as OLE is on the launcher's user-interface
// thread.
//
// WIC rather than GDI+: under Wine GDI+ took 5 ms to decode a 256-pixel PNG image into pixels
// (it decodes through WIC and then copies and converts), WIC itself 2.5 ms.
#include "icons/sized_icon_picture.h"

namespace tavo {

// sizedIconPicture with WIC as the decoder of other images.
IconImage iconPictureForSize(const IconImage& icon, int pixels);

}  // namespace tavo
