#include "formats/shell_link_check.h"

#include <cstdint>
#include <optional>

namespace tavo {
namespace {

constexpr std::size_t HeaderSize = 0x4C;
constexpr unsigned char LinkClassId[16] = {0x01, 0x14, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00,
                                           0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46};

enum LinkFlag : std::uint32_t {
  HasItemList = 0x1,
  HasLinkInfo = 0x2,
  HasName = 0x4,
  HasRelativePath = 0x8,
  HasWorkingDir = 0x10,
  HasArguments = 0x20,
  HasIconLocation = 0x40,
  IsUnicode = 0x80,
};

// A run of bytes whose reads are bounded: a field that does not fit reads as nothing.
struct Block {
  std::string_view bytes;

  bool fits(std::uint64_t at, std::uint64_t length) const {
    return at <= bytes.size() && length <= bytes.size() - at;
  }
  std::optional<std::uint32_t> le(std::uint64_t at, int width) const {
    if (!fits(at, static_cast<std::uint64_t>(width))) return std::nullopt;
    std::uint32_t value = 0;
    for (int i = width - 1; i >= 0; --i) {
      value = value << 8 | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    }
    return value;
  }
  std::optional<std::uint32_t> u16(std::uint64_t at) const { return le(at, 2); }
  std::optional<std::uint32_t> u32(std::uint64_t at) const { return le(at, 4); }
  Block sub(std::uint64_t at, std::uint64_t length) const {
    return {fits(at, length) ? bytes.substr(at, length) : std::string_view{}};
  }
  // True when a zero-terminated string (of 1- or 2-byte units) starts at `at` and ends inside.
  bool terminated(std::uint64_t at, int unit) const {
    for (std::uint64_t i = at; fits(i, static_cast<std::uint64_t>(unit)); i += unit) {
      if (*le(i, unit) == 0) return true;
    }
    return false;
  }
};

bool headerSound(const Block& file) {
  if (file.u32(0) != HeaderSize || !file.fits(0, HeaderSize)) return false;
  for (std::size_t i = 0; i < sizeof LinkClassId; ++i) {
    if (static_cast<unsigned char>(file.bytes[4 + i]) != LinkClassId[i]) return false;
  }
  return true;
}

// The item list: its size, then items that each start with their own size, then a zero size.
// Answers the offset after the list, or nothing when it does not hold together.
std::optional<std::uint64_t> itemListEnd(const Block& file, std::uint64_t at) {
  const std::optional<std::uint32_t> size = file.u16(at);
  if (!size || !file.fits(at + 2, *size)) return std::nullopt;
  const Block list = file.sub(at + 2, *size);
  for (std::uint64_t item = 0;;) {
    const std::optional<std::uint32_t> itemSize = list.u16(item);
    if (!itemSize || (*itemSize != 0 && (*itemSize < 2 || !list.fits(item, *itemSize)))) {
      return std::nullopt;
    }
    if (*itemSize == 0) return at + 2 + *size;
    item += *itemSize;
  }
}

// A zero-terminated string of 1- or 2-byte units at the offset held in the block's field.
bool stringAt(const Block& block, std::uint64_t offsetField, int unit) {
  const std::optional<std::uint32_t> offset = block.u32(offsetField);
  return offset && block.terminated(*offset, unit);
}

// A structure inside the link info block, at the offset held in one of its fields, that starts
// with its own size (at least minSize) and lies within the block.
std::optional<Block> sizedPart(const Block& info, std::uint64_t offsetField, std::uint32_t minSize) {
  const std::optional<std::uint32_t> at = info.u32(offsetField);
  const std::optional<std::uint32_t> size = at ? info.u32(*at) : std::nullopt;
  if (!size || *size < minSize || !info.fits(*at, *size)) return std::nullopt;
  return info.sub(*at, *size);
}

// Whether the service reads the part an offset field names: a part the flags announce must be
// there, and the service follows any offset that is not zero, whatever the flags say.
bool followed(const Block& block, std::uint64_t offsetField, bool announced) {
  const std::optional<std::uint32_t> offset = block.u32(offsetField);
  return announced || (offset && *offset != 0);
}

// A volume id: its label in the code page, or (label offset 0x14) in UTF-16 at a second offset.
bool volumeIdSound(const Block& info, std::uint64_t offsetField) {
  const std::optional<Block> volume = sizedPart(info, offsetField, 0x10);
  if (!volume) return false;
  const std::uint32_t label = *volume->u32(0x0C);
  if (label == 0x14) return volume->fits(0x10, 4) && stringAt(*volume, 0x10, 2);
  return volume->terminated(label, 1);
}

// A network link: its share name, the device name (when flagged or its offset is set), and
// both in UTF-16 when the share name's offset leaves room for their offsets.
bool networkLinkSound(const Block& info, std::uint64_t offsetField) {
  const std::optional<Block> link = sizedPart(info, offsetField, 0x14);
  if (!link) return false;
  const bool device = (*link->u32(0x04) & 0x1) != 0;
  const std::uint32_t netName = *link->u32(0x08);
  if (!link->terminated(netName, 1)) return false;
  if (followed(*link, 0x0C, device) && !stringAt(*link, 0x0C, 1)) return false;
  if (netName > 0x14) {
    if (!stringAt(*link, 0x14, 2)) return false;
    if (followed(*link, 0x18, device) && !stringAt(*link, 0x18, 2)) return false;
  }
  return true;
}

bool ansiStringSound(const Block& info, std::uint64_t offsetField) {
  return stringAt(info, offsetField, 1);
}
bool wideStringSound(const Block& info, std::uint64_t offsetField) {
  return stringAt(info, offsetField, 2);
}

// The link info block: its size, its header's size, then offsets into itself. Every part is
// checked where the service would read it: where its flag announces it or its offset is set.
std::optional<std::uint64_t> linkInfoEnd(const Block& file, std::uint64_t at) {
  const std::optional<std::uint32_t> size = file.u32(at);
  if (!size || !file.fits(at, *size)) return std::nullopt;
  const Block info = file.sub(at, *size);
  const std::optional<std::uint32_t> headerSize = info.u32(4);
  if (!headerSize || (*headerSize != 0x1C && *headerSize < 0x24) || !info.fits(0, *headerSize)) {
    return std::nullopt;
  }
  constexpr std::uint32_t Local = 0x1, Network = 0x2;
  struct Part {
    std::uint64_t offsetField;
    std::uint32_t announcedBy;  // the flags that make the part required
    bool (*sound)(const Block&, std::uint64_t);
  };
  static constexpr Part parts[] = {
      {0x0C, Local, volumeIdSound},        {0x10, Local, ansiStringSound},
      {0x14, Network, networkLinkSound},   {0x18, Local | Network, ansiStringSound},
      {0x1C, Local, wideStringSound},      {0x20, Local | Network, wideStringSound},
  };
  const std::uint32_t flags = *info.u32(8);
  for (const Part& part : parts) {
    if (part.offsetField >= *headerSize) continue;  // the UTF-16 offsets of a longer header
    if (followed(info, part.offsetField, (flags & part.announcedBy) != 0) &&
        !part.sound(info, part.offsetField)) {
      return std::nullopt;
    }
  }
  return at + *size;
}

// Characters of a string before its first zero: writers differ in whether the count takes
// a terminating zero in.
std::uint64_t textLength(const Block& file, std::uint64_t at, std::uint64_t count,
                         std::uint64_t unit) {
  for (std::uint64_t i = 0; i < count; ++i) {
    if (*file.le(at + i * unit, static_cast<int>(unit)) == 0) return i;
  }
  return count;
}

// The strings that follow, each a count of characters and then the characters. The relative
// path is also held to what the service can join to the shortcut's folder.
std::optional<std::uint64_t> stringsEnd(const Block& file, std::uint64_t at, std::uint32_t flags,
                                        std::size_t folderChars) {
  struct Kind {
    LinkFlag flag;
    std::size_t maxChars;
  };
  static constexpr Kind kinds[] = {
      {HasName, MaxShortcutTextChars},      {HasRelativePath, MaxShortcutPathChars},
      {HasWorkingDir, MaxShortcutPathChars}, {HasArguments, MaxShortcutTextChars},
      {HasIconLocation, MaxShortcutTextChars},
  };
  const std::uint64_t unit = (flags & IsUnicode) != 0 ? 2 : 1;
  for (const Kind& kind : kinds) {
    if ((flags & kind.flag) == 0) continue;
    const std::optional<std::uint32_t> count = file.u16(at);
    if (!count || *count > MaxShortcutTextChars || !file.fits(at + 2, *count * unit)) {
      return std::nullopt;
    }
    const std::uint64_t length = textLength(file, at + 2, *count, unit);
    if (length > kind.maxChars ||
        (kind.flag == HasRelativePath && folderChars + length >= ShortcutJoinChars)) {
      return std::nullopt;
    }
    at += 2 + *count * unit;
  }
  return at;
}

// Sizes of the blocks whose size the format fixes; 0 for the others.
std::uint32_t fixedBlockSize(std::uint32_t signature) {
  switch (signature) {
    case 0xA0000001: return 0x314;  // environment variables
    case 0xA0000002: return 0xCC;   // console
    case 0xA0000003: return 0x60;   // tracker
    case 0xA0000004: return 0x0C;   // console code page
    case 0xA0000005: return 0x10;   // special folder
    case 0xA0000006: return 0x314;  // installer
    case 0xA0000007: return 0x314;  // icon environment
    case 0xA000000B: return 0x1C;   // known folder
    default: return 0;
  }
}

// The blocks of 260 ANSI and 260 UTF-16 characters hold zero-terminated strings. The service
// takes any block of that size in the 0xA000xxxx range for one when the header announces an
// installer or icon block, whatever its signature, and reads the UTF-16 string to its zero.
bool pathBlock(std::uint32_t signature, std::uint32_t size) {
  return size == 0x314 && (signature & 0xFFFF0000) == 0xA0000000;
}
bool pathBlockSound(const Block& block) {
  return block.sub(8, 260).terminated(0, 1) && block.sub(268, 520).terminated(0, 2);
}

// Extra data blocks, each a size and a signature, up to a size below 4 or the end of the file.
bool extraDataSound(const Block& file, std::uint64_t at) {
  while (at < file.bytes.size()) {
    const std::optional<std::uint32_t> size = file.u32(at);
    if (!size) return false;
    if (*size < 4) return true;
    if (*size < 8 || !file.fits(at, *size)) return false;
    const std::uint32_t signature = *file.u32(at + 4);
    const std::uint32_t fixed = fixedBlockSize(signature);
    if (fixed != 0 && *size != fixed) return false;
    if (pathBlock(signature, *size) && !pathBlockSound(file.sub(at, *size))) return false;
    at += *size;
  }
  return true;
}

}  // namespace

ShellLinkFault checkShellLink(std::string_view bytes, std::size_t folderChars) {
  const Block file{bytes};
  if (bytes.size() > MaxShortcutFileBytes || !headerSound(file)) return ShellLinkFault::Header;
  const std::uint32_t flags = *file.u32(0x14);
  std::optional<std::uint64_t> at = HeaderSize;
  if ((flags & HasItemList) != 0 && !(at = itemListEnd(file, *at))) return ShellLinkFault::ItemList;
  if ((flags & HasLinkInfo) != 0 && !(at = linkInfoEnd(file, *at))) return ShellLinkFault::LinkInfo;
  if (!(at = stringsEnd(file, *at, flags, folderChars))) return ShellLinkFault::Strings;
  if (!extraDataSound(file, *at)) return ShellLinkFault::ExtraData;
  return ShellLinkFault::None;
}

}  // namespace tavo
