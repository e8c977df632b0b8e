#pragma once
// The pictures a window's first frame is made of, kept from one start for the next: the
// background layer of the window (its colour and picture, stretched, rounded and at its
// opacity, as many pixels as the window has), the glowing captions drawn on it, the pictures
// scaled to the size they are drawn at and the measured sizes of lines of text. Decoding the
// background picture and drawing the layer took 90-110 ms of a start under Wine, outlining and
// widening the captions of a page of the icon grid some 130 ms, scaling its icons and
// measuring its captions some 15 ms more; reading them back takes a few.
//
// The file (TavoStart.cache for the launcher) holds, all numbers little-endian, a text being a
// u32 length and that many bytes:
//
//   "TavoStr" 0x1A, u32 version (3), u32 picture count, u64 length of what follows up to the
//   check value,
//   text context (what the pictures were drawn with: the program, the fonts; a file of another
//   context is not used),
//   pictures: u32 kind (1 background layer, 2 glowing line, 3 scaled picture, 4 measured
//   line), text key (what the picture shows, as its maker describes it), u32 x, u32 y (signed:
//   the picture's corner from its box's), u32 width, u32 height, u32 colour (a background's
//   mean colour, 0xAARRGGBB),
//   0-3 zero bytes, so that the pixels begin at a multiple of 4 bytes from the file's start,
//   width * height u32 premultiplied ARGB pixels; none for a measured line, which is only its
//   size,
//   u64 check value (formats/check_value.h) of every byte before it.
//
// A file that is short, long, of another version or context, foreign, or whose check value or
// any picture is unsound reads as no pictures at all: it is never trusted in part.
//
// Version 2 began the pixels on a 4-byte boundary, so that a reader that maps the file can draw
// a background layer from the file's own pages; version 3 added kinds 3 and 4. A file of an
// earlier version is of another version.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ui/geometry.h"

namespace tavo {

inline constexpr std::uint32_t kStartPicturesVersion = 3;
// The bound of the file: a background layer of 900 x 635 layout pixels at 300% takes 21 MiB.
inline constexpr std::size_t kStartPicturesBytes = std::size_t{64} << 20;
// No side of a kept picture is longer.
inline constexpr int kMaxKeptSide = 8192;
inline constexpr std::size_t kMaxKeyBytes = std::size_t{1} << 16;

enum class KeptPictureKind : std::uint32_t {
  BackgroundLayer = 1,
  GlowingLine = 2,
  ScaledPicture = 3,
  MeasuredLine = 4,  // a size without pixels
};

struct KeptPicture {
  KeptPictureKind kind = KeptPictureKind::BackgroundLayer;
  std::string key;
  Point offset;
  Size size;
  std::uint32_t colour = 0;
  // size.width * size.height premultiplied ARGB values, 4 bytes each in the machine's order;
  // none for a measured line.
  std::string pixels;
  // For a picture whose pixels were left in the file read (LayerPixels::LeftInFile): `pixels`
  // is empty and they begin this many bytes from the file's start.
  std::size_t pixelsAt = 0;
};

// How a reader takes a background layer's pixels: copied into the picture, or left in the file
// for a reader that keeps the file's bytes anyway (a mapping), so that megabytes are not
// copied before a first frame. The other pictures, which are small, are always copied.
enum class LayerPixels { Copied, LeftInFile };

struct StartPictures {
  std::string context;
  std::vector<KeptPicture> pictures;
};

// The bytes of a picture's pixels in the file.
std::size_t keptPixelBytes(KeptPictureKind kind, Size size);

// The pictures of a file, or none when the file is unsound or its context is not `context`.
std::vector<KeptPicture> readStartPictures(std::string_view file, std::string_view context,
                                           LayerPixels layer = LayerPixels::Copied);

// The file of the pictures; pictures that the reader would refuse are left out, and so are
// those that would take the file past maxBytes.
std::string writeStartPictures(const StartPictures& contents,
                               std::size_t maxBytes = kStartPicturesBytes);

}  // namespace tavo
