#pragma once
// The icon pictures of screens above 96 dpi (sized_icon_picture.h), with the Windows Imaging
// Component decoding what the launcher does not read itself: PNG images of forms png_pixels.h
// leaves out, and unusual bitmaps.
// COM must be initialised on the calling thread, as OLE is on the launcher's user-interface
// thread.
//
// WIC rather than GDI+: under Wine GDI+ took 5 ms to decode a 256-pixel PNG image into pixels
// (it decodes through WIC and then copies and converts), WIC itself 2.5 ms.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "icons/sized_icon_picture.h"
#include "platform/win32/com_ptr.h"

struct IWICImagingFactory;

namespace tavo {

// Makes the pictures of one thread's lookups. The imaging factory is made at the first image
// that needs it and kept: made afresh for each picture it cost more under Wine than the
// resampling. The last pictures made are kept with the images they came from, so that the
// entries that show one image (shortcuts to one program, documents of one type, folders) decode
// and resample it once, and so are the buffers of the last decode, for the next. Use it on one
// thread only, while COM stays initialised there.
class IconPictureScaler {
 public:
  IconPictureScaler();
  ~IconPictureScaler();
  IconPictureScaler(const IconPictureScaler&) = delete;
  IconPictureScaler& operator=(const IconPictureScaler&) = delete;

  // sizedIconPicture with our PNG decoder, then WIC, as the decoder of other images.
  IconImage sized(const IconImage& icon, int pixels);
  // The pixels of a single-image icon file's image: bitmaps and PNG images read by the
  // launcher, the rest by WIC; null when neither can decode it. Held by the scaler until its
  // next call.
  const IconPixels* pixels(const IconImage& icon);

 private:
  // The pixels of an image bitmapIconPixels does not read, held in held_ until the next.
  const IconPixels* decoded(const IconImage& icon);
  // Lets go of decode buffers above the size kept for the next image.
  void trimBuffers();

  struct Made {
    int side = 0;
    IconImage image;
    IconImage picture;
  };
  ComPtr<IWICImagingFactory> factory_;
  std::vector<Made> made_;  // the most recently asked first
  // The last decoded pixels and the inflated rows of the last PNG image, kept for the next
  // image's decode: under Wine fresh buffers cost a fifth of a 256-pixel PNG image's decode.
  IconPixels held_;
  std::vector<std::uint8_t> inflated_;
};

// The pixels WIC decodes from the bytes of a picture (the first frame), as 32bppBGRA; nothing
// when it cannot decode them or a side is above 1,024. The scaler's last resort, and the
// reference our PNG decoder is held to.
std::optional<IconPixels> wicPixels(IWICImagingFactory& factory,
                                    std::span<const std::uint8_t> bytes);

// A scaler's sized() for one picture.
IconImage iconPictureForSize(const IconImage& icon, int pixels);

}  // namespace tavo
