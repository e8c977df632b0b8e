#pragma once
// The launcher's icon cache file, TavoIcons.cache: what earlier starts learnt about the entries,
// so that a start whose files did not change shows them without reading a shortcut through the
// shell-link service or an icon's source file.
//
// Two tables: the shortcuts (path, size and last-write time, the target read from it) and the
// icon pictures (the target, the picture's side in pixels, the files the picture was made from
// with their sizes and last-write times, and the picture's bytes). All numbers little-endian;
// a text is a u32 length and that many GB18030 bytes.
//
//   "TavoIcn" 0x1A, u32 version (1), u32 shortcut count, u32 picture count, u32 0,
//   u64 length of the records that follow,
//   shortcuts: text path, u64 size, u64 write time, text target, u64 last use
//   pictures:  text target, u32 pixels, u64 last use, u32 source count,
//              sources: text path, u64 size, u64 write time;  u32 byte count, bytes
//   u64 check value of every byte before it
//
// "Last use" counts starts: the least recently used records are the first left out when the
// file would pass its bound. A file that is short, long, of another version, foreign, or whose
// check value or any record is unsound reads as empty: it is never trusted in part.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/catalogue_services.h"

namespace tavo {

inline constexpr std::uint32_t kEntryCacheVersion = 1;
// The bound of the file, and so of what the cache holds in memory.
inline constexpr std::size_t kEntryCacheBytes = std::size_t{64} << 20;

struct KnownShortcut {
  std::string path;
  FileStamp stamp;
  std::string target;
  std::uint64_t lastUse = 0;
};

struct IconSource {
  std::string path;
  FileStamp stamp;
  bool operator==(const IconSource&) const = default;
};

// Immutable once made, so a snapshot may be written on another thread while the launcher goes
// on: the bytes are a view into the file read at start-up or into a picture made since.
struct KnownPicture {
  std::string target;
  int pixels = 0;
  std::vector<IconSource> sources;
  SharedIcon picture;
};

struct KnownPictureUse {
  std::shared_ptr<const KnownPicture> picture;
  std::uint64_t lastUse = 0;
};

struct EntryCacheContents {
  std::vector<KnownShortcut> shortcuts;
  std::vector<KnownPictureUse> pictures;
};

// The check value that closes a file over the bytes before it (formats/check_value.h). (A
// fuzzer sets it, so that its inputs reach the records.)
std::uint64_t entryCacheCheck(std::string_view bytes);

// The records of a cache file; empty for any file that is not sound. The pictures' bytes are
// views into file, which they keep alive.
EntryCacheContents readEntryCache(std::shared_ptr<const std::string> file);

// The file of the records, most recently used first within each table, leaving out the least
// recently used records that would take it past maxBytes.
std::string writeEntryCache(EntryCacheContents contents, std::size_t maxBytes = kEntryCacheBytes);

}  // namespace tavo
