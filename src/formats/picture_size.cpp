#include "formats/picture_size.h"

#include <algorithm>
#include <cstdlib>

namespace tavo {
namespace {

using Bytes = std::span<const std::uint8_t>;

bool fits(Bytes b, std::uint64_t at, std::uint64_t length) {
  return at <= b.size() && length <= b.size() - at;
}
std::uint32_t be(Bytes b, std::uint64_t at, int width) {
  std::uint32_t v = 0;
  for (int i = 0; i < width; ++i) v = v << 8 | b[at + static_cast<std::uint64_t>(i)];
  return v;
}
std::uint32_t le(Bytes b, std::uint64_t at, int width) {
  std::uint32_t v = 0;
  for (int i = width - 1; i >= 0; --i) v = v << 8 | b[at + static_cast<std::uint64_t>(i)];
  return v;
}
bool startsWith(Bytes b, std::initializer_list<std::uint8_t> head) {
  return b.size() >= head.size() && std::equal(head.begin(), head.end(), b.begin());
}

std::optional<PictureSize> pngSize(Bytes b) {
  // The signature, then IHDR first: length 13, type, width, height.
  if (!fits(b, 0, 24) || be(b, 8, 4) != 13 || be(b, 12, 4) != 0x49484452) return std::nullopt;
  return PictureSize{be(b, 16, 4), be(b, 20, 4)};
}

bool isFrameMarker(std::uint8_t m) {
  return m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC;
}

std::optional<PictureSize> jpegSize(Bytes b) {
  for (std::uint64_t at = 2; fits(b, at, 2);) {
    if (b[at] != 0xFF) return std::nullopt;
    const std::uint8_t marker = b[at + 1];
    if (marker == 0xFF) {  // fill byte
      ++at;
      continue;
    }
    if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {  // no length
      at += 2;
      continue;
    }
    if (marker == 0xD9 || marker == 0xDA || !fits(b, at + 2, 2)) return std::nullopt;
    const std::uint32_t length = be(b, at + 2, 2);
    if (length < 2 || !fits(b, at + 2, length)) return std::nullopt;
    if (isFrameMarker(marker)) {
      if (length < 7) return std::nullopt;
      return PictureSize{be(b, at + 7, 2), be(b, at + 5, 2)};
    }
    at += 2 + length;
  }
  return std::nullopt;
}

// Skips a run of data sub-blocks (a length byte, that many bytes, ... a zero length).
std::optional<std::uint64_t> afterSubBlocks(Bytes b, std::uint64_t at) {
  while (fits(b, at, 1)) {
    const std::uint8_t length = b[at];
    if (length == 0) return at + 1;
    at += 1 + length;
  }
  return std::nullopt;
}

std::uint64_t colourTableBytes(std::uint8_t flags) {
  return (flags & 0x80) != 0 ? 3ull << ((flags & 0x07) + 1) : 0;
}

// The logical screen, widened to every frame's right and bottom edge, since a decoder may
// size its canvas by either.
std::optional<PictureSize> gifSize(Bytes b) {
  if (!fits(b, 0, 13)) return std::nullopt;
  PictureSize size{le(b, 6, 2), le(b, 8, 2)};
  std::uint64_t at = 13 + colourTableBytes(b[10]);
  while (fits(b, at, 1)) {
    const std::uint8_t block = b[at];
    if (block == 0x3B) break;  // trailer
    if (block == 0x21) {
      const std::optional<std::uint64_t> next = afterSubBlocks(b, at + 2);
      if (!next) break;
      at = *next;
    } else if (block == 0x2C) {
      if (!fits(b, at, 10)) break;
      size.width = std::max(size.width, le(b, at + 1, 2) + le(b, at + 5, 2));
      size.height = std::max(size.height, le(b, at + 3, 2) + le(b, at + 7, 2));
      const std::optional<std::uint64_t> next =
          afterSubBlocks(b, at + 10 + colourTableBytes(b[at + 9]) + 1);
      if (!next) break;
      at = *next;
    } else {
      break;  // what follows is not read by a decoder either
    }
  }
  return size;
}

// A device-independent bitmap's info header: the old 12-byte form or a later one.
std::optional<PictureSize> dibSize(Bytes b, std::uint64_t at) {
  if (!fits(b, at, 12)) return std::nullopt;
  const std::uint32_t headerSize = le(b, at, 4);
  if (headerSize == 12) return PictureSize{le(b, at + 4, 2), le(b, at + 6, 2)};
  if (headerSize < 16) return std::nullopt;
  const auto width = static_cast<std::int32_t>(le(b, at + 4, 4));
  const auto height = static_cast<std::int32_t>(le(b, at + 8, 4));
  if (width <= 0 || height == 0 || height == INT32_MIN) return std::nullopt;
  return PictureSize{static_cast<std::uint32_t>(width),
                     static_cast<std::uint32_t>(std::abs(height))};
}

std::optional<PictureSize> bmpSize(Bytes b) { return dibSize(b, 14); }

// Every image of an icon or cursor file, each by its own header (a PNG or a DIB whose height
// counts the mask too); the directory's own sizes are at most 256 and prove nothing.
std::optional<PictureSize> iconSize(Bytes b) {
  const std::uint32_t count = fits(b, 0, 6) ? le(b, 4, 2) : 0;
  if (count == 0 || !fits(b, 6, std::uint64_t{count} * 16)) return std::nullopt;
  PictureSize largest;
  for (std::uint32_t i = 0; i < count; ++i) {
    const std::uint64_t entry = 6 + std::uint64_t{i} * 16;
    const std::uint32_t length = le(b, entry + 8, 4), offset = le(b, entry + 12, 4);
    if (!fits(b, offset, length)) return std::nullopt;
    const Bytes image = b.subspan(offset, length);
    std::optional<PictureSize> size;
    if (startsWith(image, {0x89, 'P', 'N', 'G'})) {
      size = pngSize(image);
    } else if ((size = dibSize(image, 0))) {
      size->height = (size->height + 1) / 2;
    }
    if (!size) return std::nullopt;
    largest.width = std::max(largest.width, size->width);
    largest.height = std::max(largest.height, size->height);
  }
  return largest;
}

}  // namespace

std::optional<PictureSize> measurePicture(std::span<const std::uint8_t> bytes) {
  if (startsWith(bytes, {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'})) return pngSize(bytes);
  if (startsWith(bytes, {0xFF, 0xD8})) return jpegSize(bytes);
  if (startsWith(bytes, {'G', 'I', 'F', '8'})) return gifSize(bytes);
  if (startsWith(bytes, {'B', 'M'})) return bmpSize(bytes);
  if (startsWith(bytes, {0, 0, 1, 0}) || startsWith(bytes, {0, 0, 2, 0})) return iconSize(bytes);
  return std::nullopt;
}

bool pictureSizeAllowed(PictureSize size) {
  return size.width > 0 && size.height > 0 && size.width <= MaxPictureSide &&
         size.height <= MaxPictureSide &&
         std::uint64_t{size.width} * size.height <= MaxPicturePixels;
}

}  // namespace tavo
