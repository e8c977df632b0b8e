#include "catalogue/entry_cache_file.h"

#include "formats/check_value.h"
#include "formats/record_fields.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <optional>

namespace tavo {
namespace {

constexpr std::string_view kMagic{"TavoIcn\x1A", 8};
constexpr std::size_t kHeaderBytes = 32;
constexpr std::size_t kCheckBytes = 8;
// Bounds no sound record passes: a path of 32,767 UTF-16 units takes at most 4 bytes a unit.
constexpr std::uint32_t kMaxText = 4 * 32768;
constexpr std::uint32_t kMaxPixels = 1024;
constexpr std::uint32_t kMaxSources = 16;
constexpr std::uint32_t kMaxPictureBytes = 16u << 20;

std::uint64_t loadU64(const char* at) {
  std::uint64_t value = 0;
  for (int k = 7; k >= 0; --k) value = (value << 8) | static_cast<unsigned char>(at[k]);
  return value;
}

}  // namespace

std::uint64_t entryCacheCheck(std::string_view bytes) { return checkValue(bytes); }

namespace {

FileStamp readStamp(RecordFields& in) {
  FileStamp stamp;
  stamp.size = in.u64();
  stamp.writeTime = in.u64();
  return stamp;
}

std::optional<KnownShortcut> readShortcut(RecordFields& in) {
  KnownShortcut shortcut;
  shortcut.path = in.text(kMaxText);
  shortcut.stamp = readStamp(in);
  shortcut.target = in.text(kMaxText);
  shortcut.lastUse = in.u64();
  if (in.failed() || shortcut.path.empty() || !shortcut.stamp.known()) return std::nullopt;
  return shortcut;
}

std::optional<KnownPictureUse> readPicture(RecordFields& in, const std::shared_ptr<const std::string>& file) {
  auto picture = std::make_shared<KnownPicture>();
  picture->target = in.text(kMaxText);
  const std::uint32_t pixels = in.u32();
  const std::uint64_t lastUse = in.u64();
  const std::uint32_t sources = in.u32();
  if (in.failed() || pixels == 0 || pixels > kMaxPixels || sources == 0 || sources > kMaxSources) {
    return std::nullopt;
  }
  picture->pixels = static_cast<int>(pixels);
  for (std::uint32_t k = 0; k < sources; ++k) {
    IconSource source{std::string(in.text(kMaxText)), readStamp(in)};
    if (source.path.empty() || !source.stamp.known()) return std::nullopt;
    picture->sources.push_back(std::move(source));
  }
  const std::uint32_t length = in.u32();
  if (length == 0 || length > kMaxPictureBytes) return std::nullopt;
  picture->picture = {file, in.run(length)};
  if (in.failed()) return std::nullopt;
  return KnownPictureUse{std::move(picture), lastUse};
}

// The records between header and check value, all of them or none.
std::optional<EntryCacheContents> readRecords(RecordFields& in, std::uint32_t shortcuts,
                                              std::uint32_t pictures,
                                              const std::shared_ptr<const std::string>& file) {
  EntryCacheContents contents;
  for (std::uint32_t k = 0; k < shortcuts; ++k) {
    std::optional<KnownShortcut> shortcut = readShortcut(in);
    if (!shortcut) return std::nullopt;
    contents.shortcuts.push_back(std::move(*shortcut));
  }
  for (std::uint32_t k = 0; k < pictures; ++k) {
    std::optional<KnownPictureUse> picture = readPicture(in, file);
    if (!picture) return std::nullopt;
    contents.pictures.push_back(std::move(*picture));
  }
  if (!in.atEnd()) return std::nullopt;
  return contents;
}

void putStamp(std::string& out, const FileStamp& stamp) {
  putU64(out, stamp.size);
  putU64(out, stamp.writeTime);
}

// Whether the reader would take the record back: what it refuses is not written.
bool writable(const KnownShortcut& s) {
  return !s.path.empty() && s.path.size() <= kMaxText && s.target.size() <= kMaxText &&
         s.stamp.known();
}
bool writable(const KnownPicture& p) {
  const auto soundSource = [](const IconSource& s) {
    return !s.path.empty() && s.path.size() <= kMaxText && s.stamp.known();
  };
  return p.target.size() <= kMaxText && p.pixels > 0 && p.pixels <= static_cast<int>(kMaxPixels) &&
         !p.sources.empty() && p.sources.size() <= kMaxSources &&
         std::all_of(p.sources.begin(), p.sources.end(), soundSource) &&
         !p.picture.bytes.empty() && p.picture.bytes.size() <= kMaxPictureBytes;
}

std::size_t recordBytes(const KnownShortcut& s) { return 4 + s.path.size() + 16 + 4 + s.target.size() + 8; }
std::size_t recordBytes(const KnownPicture& p) {
  std::size_t bytes = 4 + p.target.size() + 4 + 8 + 4 + 4 + p.picture.bytes.size();
  for (const IconSource& s : p.sources) bytes += 4 + s.path.size() + 16;
  return bytes;
}

}  // namespace

EntryCacheContents readEntryCache(std::shared_ptr<const std::string> file) {
  if (!file || file->size() < kHeaderBytes + kCheckBytes) return {};
  const std::string_view bytes = *file;
  const std::string_view checked = bytes.substr(0, bytes.size() - kCheckBytes);
  if (bytes.substr(0, kMagic.size()) != kMagic) return {};
  RecordFields header(bytes.substr(kMagic.size(), kHeaderBytes - kMagic.size()));
  const std::uint32_t version = header.u32();
  const std::uint32_t shortcuts = header.u32();
  const std::uint32_t pictures = header.u32();
  const std::uint32_t reserved = header.u32();
  const std::uint64_t length = header.u64();
  if (version != kEntryCacheVersion || reserved != 0 ||
      length != bytes.size() - kHeaderBytes - kCheckBytes) {
    return {};
  }
  if (loadU64(bytes.data() + checked.size()) != entryCacheCheck(checked)) return {};
  RecordFields records(checked.substr(kHeaderBytes));
  return readRecords(records, shortcuts, pictures, file).value_or(EntryCacheContents{});
}

std::string writeEntryCache(EntryCacheContents contents, std::size_t maxBytes) {
  const auto recentFirst = [](const auto& a, const auto& b) { return a.lastUse > b.lastUse; };
  std::stable_sort(contents.shortcuts.begin(), contents.shortcuts.end(), recentFirst);
  std::stable_sort(contents.pictures.begin(), contents.pictures.end(), recentFirst);
  std::size_t total = kHeaderBytes + kCheckBytes;
  std::string body(kHeaderBytes, '\0');  // the header is filled in once the counts are known
  std::uint32_t shortcuts = 0, pictures = 0;
  for (const KnownShortcut& s : contents.shortcuts) {
    if (!writable(s)) continue;
    if (total + recordBytes(s) > maxBytes) break;
    total += recordBytes(s);
    putText(body, s.path);
    putStamp(body, s.stamp);
    putText(body, s.target);
    putU64(body, s.lastUse);
    ++shortcuts;
  }
  for (const KnownPictureUse& use : contents.pictures) {
    if (!use.picture || !writable(*use.picture)) continue;
    const KnownPicture& p = *use.picture;
    if (total + recordBytes(p) > maxBytes) break;
    total += recordBytes(p);
    putText(body, p.target);
    putU32(body, static_cast<std::uint32_t>(p.pixels));
    putU64(body, use.lastUse);
    putU32(body, static_cast<std::uint32_t>(p.sources.size()));
    for (const IconSource& s : p.sources) {
      putText(body, s.path);
      putStamp(body, s.stamp);
    }
    putText(body, p.picture.bytes);
    ++pictures;
  }
  std::string header(kMagic);
  putU32(header, kEntryCacheVersion);
  putU32(header, shortcuts);
  putU32(header, pictures);
  putU32(header, 0);
  putU64(header, body.size() - kHeaderBytes);
  body.replace(0, kHeaderBytes, header);
  putU64(body, entryCacheCheck(body));
  return body;
}

}  // namespace tavo
