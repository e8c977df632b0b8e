// The start pictures file: what is written comes back whole, and a file that is damaged in any
// byte, cut short, of another version or drawn in another context gives no picture at all.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "formats/check_value.h"
#include "ui/start_pictures_file.h"

namespace tavo {
namespace {

constexpr char kContext[] = "Z:\\tavo\\tavo.exe|3000000|1|fonts 1 2 3";

std::string pixelsOf(Size size, char fill) {
  std::string pixels(std::size_t(size.width) * size.height * 4, fill);
  for (std::size_t k = 0; k < pixels.size(); k += 7) pixels[k] = static_cast<char>(k);
  return pixels;
}

StartPictures sample() {
  StartPictures contents{kContext, {}};
  contents.pictures.push_back({KeptPictureKind::BackgroundLayer, "picture 1 layer 900x635",
                               {}, {30, 20}, 0xFF405060, pixelsOf({30, 20}, 'b')});
  contents.pictures.push_back(
      {KeptPictureKind::GlowingLine, std::string("key\0with nul", 12), {-3, -2}, {7, 5}, 0,
       pixelsOf({7, 5}, 'g')});
  return contents;
}

void expectSame(const std::vector<KeptPicture>& read, const StartPictures& written) {
  ASSERT_EQ(read.size(), written.pictures.size());
  for (std::size_t k = 0; k < read.size(); ++k) {
    const KeptPicture &a = read[k], &b = written.pictures[k];
    EXPECT_EQ(a.kind, b.kind);
    EXPECT_EQ(a.key, b.key);
    EXPECT_EQ(a.offset.x, b.offset.x);
    EXPECT_EQ(a.offset.y, b.offset.y);
    EXPECT_EQ(a.size.width, b.size.width);
    EXPECT_EQ(a.size.height, b.size.height);
    EXPECT_EQ(a.colour, b.colour);
    EXPECT_EQ(a.pixels, b.pixels);
  }
}

TEST(StartPicturesFile, ComesBackWhole) {
  const StartPictures contents = sample();
  expectSame(readStartPictures(writeStartPictures(contents), kContext), contents);
}

// A scaled picture has pixels as the others; a measured line is its size alone, and one given
// pixels is left out.
TEST(StartPicturesFile, ScaledPicturesAndMeasuredLinesComeBackWhole) {
  StartPictures contents = sample();
  contents.pictures.push_back(
      {KeptPictureKind::ScaledPicture, "icon 40x40", {}, {3, 2}, 0, pixelsOf({3, 2}, 's')});
  contents.pictures.push_back({KeptPictureKind::MeasuredLine, "caption", {}, {52, 17}, 0, {}});
  contents.pictures.push_back({KeptPictureKind::GlowingLine, "after", {}, {1, 1}, 0, "abcd"});
  const std::string file = writeStartPictures(contents);
  expectSame(readStartPictures(file, kContext), contents);

  StartPictures withPixels = contents;
  withPixels.pictures.push_back(
      {KeptPictureKind::MeasuredLine, "with pixels", {}, {1, 1}, 0, "abcd"});
  EXPECT_EQ(writeStartPictures(withPixels), file);
}

TEST(StartPicturesFile, AnotherContextGivesNothing) {
  const std::string file = writeStartPictures(sample());
  EXPECT_TRUE(readStartPictures(file, "Z:\\tavo\\tavo.exe|3000001|1|fonts 1 2 3").empty());
  EXPECT_TRUE(readStartPictures(file, "").empty());
}

TEST(StartPicturesFile, EveryCutAndEveryChangedByteGivesNothing) {
  const std::string file = writeStartPictures(sample());
  for (std::size_t length = 0; length < file.size(); ++length) {
    EXPECT_TRUE(readStartPictures(file.substr(0, length), kContext).empty()) << length;
  }
  for (std::size_t at = 0; at < file.size(); ++at) {
    std::string damaged = file;
    damaged[at] = static_cast<char>(damaged[at] ^ 0x10);
    EXPECT_TRUE(readStartPictures(damaged, kContext).empty()) << at;
  }
  EXPECT_TRUE(readStartPictures(file + '\0', kContext).empty());
}

// Files whose check value is right but whose fields are not: another version, a count or a
// picture's sides that claim more than the file holds.
TEST(StartPicturesFile, SoundCheckValueDoesNotMakeUnsoundFieldsTrusted) {
  const std::string file = writeStartPictures(sample());
  const auto resealed = [](std::string bytes) {
    const std::uint64_t check = checkValue(std::string_view(bytes).substr(0, bytes.size() - 8));
    for (int k = 0; k < 8; ++k) bytes[bytes.size() - 8 + k] = static_cast<char>(check >> (8 * k));
    return bytes;
  };
  const auto withU32 = [&](std::size_t at, std::uint32_t value) {
    std::string bytes = file;
    for (int k = 0; k < 4; ++k) bytes[at + k] = static_cast<char>(value >> (8 * k));
    return resealed(bytes);
  };
  ASSERT_EQ(readStartPictures(resealed(file), kContext).size(), 2u);
  EXPECT_TRUE(readStartPictures(withU32(8, kStartPicturesVersion + 1), kContext).empty());
  EXPECT_TRUE(readStartPictures(withU32(12, 3), kContext).empty());
  EXPECT_TRUE(readStartPictures(withU32(12, 1), kContext).empty());
  // The first picture's width, after the header, the context, its kind, key and corner.
  const std::size_t width = 24 + 4 + sizeof kContext - 1 + 4 + 4 + 23 + 8;
  EXPECT_TRUE(readStartPictures(withU32(width, 31), kContext).empty());
  EXPECT_TRUE(readStartPictures(withU32(width, 0x7FFFFFFF), kContext).empty());
  const std::size_t kind = width - 8 - 23 - 4 - 4;
  EXPECT_TRUE(readStartPictures(withU32(kind, 5), kContext).empty());  // no such kind
  // The two zero bytes after the first picture's colour, before its pixels.
  std::string padded = file;
  padded[width + 8 + 4 + 1] = 1;
  EXPECT_TRUE(readStartPictures(resealed(padded), kContext).empty());
}

// A reader that keeps the file's bytes takes the layer's pixels where they lie, on a 4-byte
// boundary whatever came before them; the glowing line is copied as ever.
TEST(StartPicturesFile, ALayerLeftInTheFileLiesOnAFourByteBoundary) {
  for (const std::string key : {"k", "ke", "key", "key4"}) {
    StartPictures contents = sample();
    contents.pictures[0].key = key;
    const std::string file = writeStartPictures(contents);
    const std::vector<KeptPicture> read =
        readStartPictures(file, kContext, LayerPixels::LeftInFile);
    ASSERT_EQ(read.size(), 2u) << key;
    const KeptPicture& layer = read[0];
    EXPECT_TRUE(layer.pixels.empty());
    EXPECT_EQ(layer.pixelsAt % 4, 0u) << key;
    EXPECT_EQ(file.substr(layer.pixelsAt, 30 * 20 * 4), contents.pictures[0].pixels) << key;
    EXPECT_EQ(read[1].pixels, contents.pictures[1].pixels);
    EXPECT_EQ(read[1].pixelsAt, 0u);
    expectSame(readStartPictures(file, kContext), contents);
  }
}

TEST(StartPicturesFile, WriterLeavesOutWhatTheReaderWouldRefuseAndWhatPassesTheBound) {
  StartPictures contents = sample();
  contents.pictures.push_back({KeptPictureKind::GlowingLine, "short", {}, {4, 4}, 0, "12"});
  contents.pictures.push_back({KeptPictureKind::GlowingLine, "empty", {}, {0, 4}, 0, ""});
  contents.pictures.push_back({KeptPictureKind::GlowingLine, "wide", {},
                               {kMaxKeptSide + 1, 1}, 0, pixelsOf({kMaxKeptSide + 1, 1}, 'w')});
  const std::vector<KeptPicture> read = readStartPictures(writeStartPictures(contents), kContext);
  ASSERT_EQ(read.size(), 2u);
  EXPECT_EQ(read[1].key, contents.pictures[1].key);

  // A bound that holds the small line but not the layer keeps the line.
  const std::string bounded = writeStartPictures(sample(), 500);
  EXPECT_LE(bounded.size(), 500u);
  const std::vector<KeptPicture> kept = readStartPictures(bounded, kContext);
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(kept[0].kind, KeptPictureKind::GlowingLine);
}

}  // namespace
}  // namespace tavo
