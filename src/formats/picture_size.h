#pragma once
// The pixel size a picture file declares, read from its header before any decoder sees it.
//
// Why: a decoder allocates what the header asks for. A 1.2 MB PNG of 20000 x 20000 pixels
// decodes to 1.6 GB and keeps the window busy for minutes, so a picture is measured first and
// one larger than a screen can show is refused like bytes that are no picture at all.
#include <cstdint>
#include <optional>
#include <span>

namespace tavo {

struct PictureSize {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
};

// The largest side and area a picture may have: an 8K screen is 7680 x 4320.
inline constexpr std::uint32_t MaxPictureSide = 8192;
inline constexpr std::uint64_t MaxPicturePixels = std::uint64_t{40} << 20;
// The most frames an animation keeps: each frame becomes a picture of its own, so an animation
// of a million 1 x 1 frames, well within the pixel budget, would still make a million.
inline constexpr std::uint32_t MaxPictureFrames = 1000;

// The size the header declares, for the formats the launcher shows: PNG (its IHDR), JPEG (its
// frame header), GIF (the screen and every frame's extent), BMP (its info header) and icon or
// cursor files (the largest of their images, each measured by its own header). Nothing for
// any other bytes or a header cut short.
std::optional<PictureSize> measurePicture(std::span<const std::uint8_t> bytes);

// True when a picture of this size may be decoded: no side 0 or above MaxPictureSide, and no
// more than MaxPicturePixels in all.
bool pictureSizeAllowed(PictureSize size);

}  // namespace tavo
