#include "picture_headers.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>

namespace tavo::test {
namespace {

std::uint32_t be32(std::span<const std::uint8_t> b, std::size_t at) {
  return std::uint32_t(b[at]) << 24 | std::uint32_t(b[at + 1]) << 16 |
         std::uint32_t(b[at + 2]) << 8 | b[at + 3];
}

std::uint16_t be16(std::span<const std::uint8_t> b, std::size_t at) {
  return std::uint16_t(b[at] << 8 | b[at + 1]);
}

std::uint32_t le32(std::span<const std::uint8_t> b, std::size_t at) {
  return std::uint32_t(b[at]) | std::uint32_t(b[at + 1]) << 8 | std::uint32_t(b[at + 2]) << 16 |
         std::uint32_t(b[at + 3]) << 24;
}

std::uint16_t le16(std::span<const std::uint8_t> b, std::size_t at) {
  return std::uint16_t(b[at] | b[at + 1] << 8);
}

std::uint32_t crc32(std::span<const std::uint8_t> bytes) {
  static const auto table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  std::uint32_t c = 0xFFFFFFFFu;
  for (std::uint8_t b : bytes) c = table[(c ^ b) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

}  // namespace

std::optional<PngHeader> readPngHeader(std::span<const std::uint8_t> bytes) {
  static constexpr std::uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (bytes.size() < 8 || !std::equal(signature, signature + 8, bytes.begin())) return {};
  std::optional<PngHeader> header;
  for (std::size_t at = 8; at + 12 <= bytes.size();) {
    const std::uint32_t length = be32(bytes, at);
    if (length > bytes.size() - at - 12) return {};
    const auto typeAndData = bytes.subspan(at + 4, 4 + length);
    if (crc32(typeAndData) != be32(bytes, at + 8 + length)) return {};
    const std::string type(typeAndData.begin(), typeAndData.begin() + 4);
    if (at == 8) {
      if (type != "IHDR" || length != 13) return {};
      header = PngHeader{be32(bytes, at + 8), be32(bytes, at + 12), bytes[at + 16],
                         bytes[at + 17], bytes[at + 20]};
    }
    at += 12 + length;
    if (type == "IEND") return at == bytes.size() ? header : std::nullopt;
  }
  return {};
}

std::optional<IconFile> readIconFile(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < 22) return {};
  IconFile f;
  f.reserved = le16(bytes, 0);
  f.type = le16(bytes, 2);
  f.count = le16(bytes, 4);
  f.entryWidth = bytes[6];
  f.entryHeight = bytes[7];
  f.colourCount = bytes[8];
  f.entryPlanes = le16(bytes, 10);
  f.entryBitCount = le16(bytes, 12);
  f.bytesInRes = le32(bytes, 14);
  f.imageOffset = le32(bytes, 18);
  if (f.imageOffset > bytes.size() || bytes.size() - f.imageOffset < 40) return {};
  const auto dib = bytes.subspan(f.imageOffset);
  f.headerSize = le32(dib, 0);
  f.width = std::int32_t(le32(dib, 4));
  f.height = std::int32_t(le32(dib, 8));
  f.planes = le16(dib, 12);
  f.bitCount = le16(dib, 14);
  f.compression = le32(dib, 16);
  f.sizeImage = le32(dib, 20);
  if (f.width > 0 && f.width <= 256 && f.height > 0 && f.height <= 512 && f.bitCount == 32) {
    const std::size_t rows = std::size_t(f.height) / 2;
    const std::size_t colourBytes = std::size_t(f.width) * 4 * rows;
    const std::size_t maskBytes = (std::size_t(f.width) + 31) / 32 * 4 * rows;
    if (dib.size() >= 40 + colourBytes + maskBytes) {
      f.colour = dib.subspan(40, colourBytes);
      f.mask = dib.subspan(40 + colourBytes, maskBytes);
    }
  }
  return f;
}

std::optional<JpegFrame> readJpegFrame(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < 4 || bytes[0] != 0xFF || bytes[1] != 0xD8) return {};
  for (std::size_t at = 2; at + 4 <= bytes.size();) {
    if (bytes[at] != 0xFF) return {};
    const std::uint8_t marker = bytes[at + 1];
    const std::uint16_t length = be16(bytes, at + 2);
    if (length < 2 || at + 2 + length > bytes.size()) return {};
    const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 &&
                       marker != 0xCC;
    if (frame) {
      if (length < 8) return {};
      return JpegFrame{marker, bytes[at + 4], be16(bytes, at + 5), be16(bytes, at + 7),
                       bytes[at + 9]};
    }
    if (marker == 0xDA) return {};  // scan data before any frame header
    at += 2 + length;
  }
  return {};
}

std::vector<std::uint8_t> readWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace tavo::test
