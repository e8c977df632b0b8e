// Readers of the few header fields the picture tests check: PNG IHDR (with every chunk's CRC),
// the directory and DIB header of a single-image icon, and the frame header of a JPEG file.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace tavo::test {

struct PngHeader {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  std::uint8_t bitDepth = 0;
  std::uint8_t colourType = 0;
  std::uint8_t interlace = 0;
};

// The IHDR fields, when the file has the PNG signature, IHDR first, IEND last and every chunk's
// CRC is right; otherwise nothing.
std::optional<PngHeader> readPngHeader(std::span<const std::uint8_t> bytes);

struct IconFile {
  // ICONDIR and its one ICONDIRENTRY.
  std::uint16_t reserved = 0, type = 0, count = 0;
  std::uint8_t entryWidth = 0, entryHeight = 0, colourCount = 0;
  std::uint16_t entryPlanes = 0, entryBitCount = 0;
  std::uint32_t bytesInRes = 0, imageOffset = 0;
  // BITMAPINFOHEADER at imageOffset.
  std::uint32_t headerSize = 0;
  std::int32_t width = 0, height = 0;
  std::uint16_t planes = 0, bitCount = 0;
  std::uint32_t compression = 0, sizeImage = 0;
  // Colour rows (BGRA, bottom-up) and mask rows that follow the header, when they fit the file.
  std::span<const std::uint8_t> colour, mask;
};

// The fields of a single-entry icon file; nothing when the directory or header is cut short.
std::optional<IconFile> readIconFile(std::span<const std::uint8_t> bytes);

struct JpegFrame {
  std::uint8_t marker = 0;  // 0xC0 baseline, 0xC2 progressive, ...
  std::uint8_t precision = 0;
  std::uint16_t height = 0, width = 0;
  std::uint8_t components = 0;
};

// The first start-of-frame header, walking the segments from SOI; nothing without one.
std::optional<JpegFrame> readJpegFrame(std::span<const std::uint8_t> bytes);

std::vector<std::uint8_t> readWholeFile(const std::string& path);

}  // namespace tavo::test
