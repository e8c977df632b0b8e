#include "catalogue/entry_cache_file.h"

#include <gtest/gtest.h>

#include <random>

namespace tavo {
namespace {

std::shared_ptr<const std::string> held(std::string bytes) {
  return std::make_shared<const std::string>(std::move(bytes));
}

KnownPictureUse pictureOf(std::string target, int pixels, std::string bytes, std::uint64_t lastUse,
                          std::vector<IconSource> sources = {}) {
  if (sources.empty()) sources = {{target, {1234, 0x01D9000000000001ull}}};
  return {std::make_shared<const KnownPicture>(
              KnownPicture{std::move(target), pixels, std::move(sources), shareIcon(std::move(bytes))}),
          lastUse};
}

EntryCacheContents sample() {
  EntryCacheContents c;
  c.shortcuts = {{"C:\\Tavo\\常用\\记事本.lnk", {1561, 0x01DA1234ABCD0001ull}, "C:\\Windows\\notepad.exe", 3},
                 {"C:\\Tavo\\游戏\\a.lnk", {900, 0x01DA1234ABCD0002ull}, "D:\\游戏\\a.exe", 2}};
  c.pictures = {pictureOf("C:\\Windows\\notepad.exe", 48, std::string(9662, '\x7F'), 3),
                pictureOf("D:\\游戏\\a.exe", 72, "icon bytes", 2,
                          {{"D:\\游戏\\a.exe", {5, 6}}, {"C:\\Windows\\SystemResources\\a.exe.mun", {7, 8}}})};
  return c;
}

std::string pictureText(const KnownPictureUse& use) { return std::string(use.picture->picture.bytes); }

TEST(EntryCacheFile, RecordsComeBackAsWrittenWithPicturesSeenInTheFile) {
  const auto file = held(writeEntryCache(sample()));
  const EntryCacheContents read = readEntryCache(file);
  ASSERT_EQ(read.shortcuts.size(), 2u);
  EXPECT_EQ(read.shortcuts[0].path, "C:\\Tavo\\常用\\记事本.lnk");
  EXPECT_EQ(read.shortcuts[0].stamp, (FileStamp{1561, 0x01DA1234ABCD0001ull}));
  EXPECT_EQ(read.shortcuts[0].target, "C:\\Windows\\notepad.exe");
  EXPECT_EQ(read.shortcuts[0].lastUse, 3u);
  EXPECT_EQ(read.shortcuts[1].target, "D:\\游戏\\a.exe");
  ASSERT_EQ(read.pictures.size(), 2u);
  EXPECT_EQ(read.pictures[1].picture->pixels, 72);
  EXPECT_EQ(read.pictures[1].picture->sources, sample().pictures[1].picture->sources);
  EXPECT_EQ(pictureText(read.pictures[1]), "icon bytes");
  EXPECT_EQ(pictureText(read.pictures[0]), std::string(9662, '\x7F'));
  // Views into the file read, not copies: the cache in memory is the file's size.
  const char* bytes = read.pictures[0].picture->picture.bytes.data();
  EXPECT_TRUE(bytes > file->data() && bytes < file->data() + file->size());
  EXPECT_EQ(read.pictures[0].picture->picture.owner, file);
}

// Whatever is wrong with a file, none of it is trusted: it reads as empty.
TEST(EntryCacheFile, UnsoundFilesReadAsEmpty) {
  const std::string good = writeEntryCache(sample());
  auto rechecked = [](std::string bytes) {  // a file whose check value fits its bytes again
    bytes.resize(bytes.size() - 8);
    const std::uint64_t check = entryCacheCheck(bytes);
    for (int k = 0; k < 8; ++k) bytes.push_back(static_cast<char>(check >> (8 * k)));
    return bytes;
  };
  auto withU32 = [&](std::size_t at, std::uint32_t value) {
    std::string bytes = good;
    for (int k = 0; k < 4; ++k) bytes[at + k] = static_cast<char>(value >> (8 * k));
    return rechecked(bytes);
  };
  std::mt19937 random(7);
  std::string noise(good.size(), '\0');
  for (char& c : noise) c = static_cast<char>(random());
  std::string foreign = good;
  foreign[0] = 'X';
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"empty", ""},
      {"random bytes", noise},
      {"random bytes after the magic", good.substr(0, 8) + noise.substr(8)},
      {"foreign magic", rechecked(foreign)},
      {"a newer version", withU32(8, 2)},
      {"an older version", withU32(8, 0)},
      {"more shortcuts than recorded", withU32(12, 3)},
      {"fewer pictures than recorded", withU32(16, 1)},
      {"bytes after the last record", rechecked(good.substr(0, good.size() - 8) + "xyz" +
                                                std::string(8, '\0'))},
      {"a picture's length past the end", withU32(good.size() - 8 - 10 - 4, 1000)},
  };
  for (const auto& c : cases) {
    const EntryCacheContents read = readEntryCache(held(c.bytes));
    EXPECT_TRUE(read.shortcuts.empty() && read.pictures.empty()) << c.what;
  }
  EXPECT_FALSE(readEntryCache(held(good)).pictures.empty());
}

// A file cut short anywhere, or with any one byte changed, is refused whole.
TEST(EntryCacheFile, EveryTruncationAndEveryChangedByteIsRefused) {
  EntryCacheContents small = sample();
  small.pictures[0] = pictureOf("C:\\Windows\\notepad.exe", 48, "tiny", 3);
  const std::string good = writeEntryCache(small);
  for (std::size_t length = 0; length < good.size(); ++length) {
    const EntryCacheContents read = readEntryCache(held(good.substr(0, length)));
    ASSERT_TRUE(read.shortcuts.empty() && read.pictures.empty()) << length;
  }
  for (std::size_t at = 0; at < good.size(); ++at) {
    std::string changed = good;
    changed[at] = static_cast<char>(changed[at] ^ 0x10);
    const EntryCacheContents read = readEntryCache(held(changed));
    ASSERT_TRUE(read.shortcuts.empty() && read.pictures.empty()) << at;
  }
}

// Past the bound the least recently used records are left out, and the file stays within it.
TEST(EntryCacheFile, TheBoundLeavesOutTheLeastRecentlyUsed) {
  EntryCacheContents c;
  for (int k = 1; k <= 6; ++k) {
    const std::string target = "C:\\p" + std::to_string(k) + ".exe";
    c.shortcuts.push_back({"C:\\Tavo\\常用\\" + std::to_string(k) + ".lnk", {1, 2}, target,
                           static_cast<std::uint64_t>(k)});
    c.pictures.push_back(pictureOf(target, 48, std::string(1000, 'a' + k), static_cast<std::uint64_t>(k)));
  }
  const std::string file = writeEntryCache(c, 3500);
  EXPECT_LE(file.size(), 3500u);
  const EntryCacheContents read = readEntryCache(held(file));
  EXPECT_EQ(read.shortcuts.size(), 6u);
  ASSERT_EQ(read.pictures.size(), 2u);
  EXPECT_EQ(read.pictures[0].picture->target, "C:\\p6.exe");
  EXPECT_EQ(read.pictures[1].picture->target, "C:\\p5.exe");
}

// What the reader would refuse is not written, so one bad record never costs the whole file.
TEST(EntryCacheFile, RecordsTheReaderRefusesAreLeftOut) {
  EntryCacheContents c = sample();
  c.shortcuts.push_back({"C:\\Tavo\\常用\\unstamped.lnk", {}, "C:\\x.exe", 9});
  c.pictures.push_back(pictureOf("C:\\x.exe", 48, "", 9));
  c.pictures.push_back(pictureOf("C:\\y.exe", 48, "y", 9, {{"C:\\y.exe", {10, 0}}}));
  const EntryCacheContents read = readEntryCache(held(writeEntryCache(c)));
  EXPECT_EQ(read.shortcuts.size(), 2u);
  EXPECT_EQ(read.pictures.size(), 2u);
}

}  // namespace
}  // namespace tavo
