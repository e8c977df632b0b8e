#include "formats/shell_link_check.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace tavo {
namespace {

void put16(std::string& out, std::uint32_t v) {
  out += static_cast<char>(v & 0xFF);
  out += static_cast<char>(v >> 8 & 0xFF);
}
void put32(std::string& out, std::uint32_t v) {
  put16(out, v & 0xFFFF);
  put16(out, v >> 16);
}
void set32(std::string& bytes, std::size_t at, std::uint32_t v) {
  std::string field;
  put32(field, v);
  bytes.replace(at, 4, field);
}
std::string utf16(const std::string& ascii) {
  std::string out;
  for (char c : ascii) put16(out, static_cast<unsigned char>(c));
  return out;
}

// A volume id: its size, type, serial number and label offset, then the given bytes.
std::string volumeId(std::uint32_t labelAt, const std::string& rest) {
  std::string volume;
  put32(volume, static_cast<std::uint32_t>(0x10 + rest.size()));
  put32(volume, 3);
  put32(volume, 0x1234);
  put32(volume, labelAt);
  return volume + rest;
}

// Link info with a 0x1C header: the volume id, the base path and an empty suffix.
std::string linkInfoWith(const std::string& volume) {
  const std::string base = std::string("C:\\Tools\\app.exe") + '\0';
  const std::uint32_t volumeAt = 0x1C, baseAt = volumeAt + static_cast<std::uint32_t>(volume.size());
  const std::uint32_t suffixAt = baseAt + static_cast<std::uint32_t>(base.size());
  std::string info;
  for (std::uint32_t v : {suffixAt + 1, 0x1Cu, 1u, volumeAt, baseAt, 0u, suffixAt}) put32(info, v);
  return info + volume + base + '\0';
}

// A volume whose label offset 0x14 says its label is in UTF-16, at wideAt.
std::string wideLabelVolume(std::uint32_t wideAt) {
  std::string rest;
  put32(rest, wideAt);
  return volumeId(0x14, rest + std::string(4, '\0'));  // the ANSI and the UTF-16 label, empty
}

// The parts of a shortcut as Windows writes one to C:\Tools\app.exe, each open to a test.
struct Link {
  std::uint32_t flags = 0x1 | 0x2 | 0x8 | 0x10 | 0x20 | 0x80;  // + unicode strings
  std::string header;
  std::string itemList;  // the items and their terminator, without the list's size
  std::string linkInfo;
  std::vector<std::string> strings{".\\app.exe", "C:\\Tools", "--quiet"};
  std::string extra;
  std::size_t keep = std::string::npos;  // a file cut after this many bytes
  std::size_t folderChars = 0;           // the length of the folder that holds it, when known

  Link() {
    put32(header, 0x4C);
    header += std::string("\x01\x14\x02\x00\x00\x00\x00\x00\xC0\x00\x00\x00\x00\x00\x00\x46", 16);
    header.resize(0x4C, '\0');

    const std::string items[] = {std::string("\x1F\x50", 2) + std::string(16, '\x20'),
                                 "/C:\\" + std::string(19, '\0'),
                                 std::string("\x32\0", 2) + std::string(12, '\0') + "app.exe"};
    for (const std::string& item : items) {
      put16(itemList, static_cast<std::uint32_t>(item.size() + 2));
      itemList += item;
    }
    put16(itemList, 0);

    linkInfo = linkInfoWith(volumeId(0x10, std::string(1, '\0')));

    // An environment block and a known-folder block, then the terminal block.
    put32(extra, 0x314);
    put32(extra, 0xA0000001);
    extra += std::string("%SystemRoot%\\app.exe").append(260 - 20, '\0');
    extra += utf16("%SystemRoot%\\app.exe").append(520 - 40, '\0');
    put32(extra, 0x1C);
    put32(extra, 0xA000000B);
    extra.append(0x14, '\x01');
    put32(extra, 0);
  }

  std::string bytes() const {
    std::string out = header;
    set32(out, 0x14, flags);
    if (flags & 0x1) {
      put16(out, static_cast<std::uint32_t>(itemList.size()));
      out += itemList;
    }
    if (flags & 0x2) out += linkInfo;
    for (const std::string& s : strings) {
      put16(out, static_cast<std::uint32_t>(s.size()));
      out += (flags & 0x80) ? utf16(s) : s;
    }
    return (out + extra).substr(0, keep);
  }
};

// Link info with the longer header that adds the UTF-16 base path and suffix, as Windows
// writes it for a path outside the code page.
std::string unicodeLinkInfo() {
  const std::string volume = volumeId(0x10, std::string(1, '\0'));
  const std::string base = std::string("C:\\Tools\\app.exe") + '\0';
  const std::string wideBase = utf16("C:\\Tools\\app.exe") + std::string(2, '\0');
  const std::uint32_t volumeAt = 0x24, baseAt = volumeAt + static_cast<std::uint32_t>(volume.size());
  const std::uint32_t suffixAt = baseAt + static_cast<std::uint32_t>(base.size());
  const std::uint32_t wideBaseAt = suffixAt + 1;
  const std::uint32_t wideSuffixAt = wideBaseAt + static_cast<std::uint32_t>(wideBase.size());
  std::string info;
  put32(info, wideSuffixAt + 2);
  put32(info, 0x24);
  put32(info, 1);
  for (std::uint32_t at : {volumeAt, baseAt, 0u, suffixAt, wideBaseAt, wideSuffixAt}) {
    put32(info, at);
  }
  return info + volume + base + '\0' + wideBase + std::string(2, '\0');
}

// Link info whose flags announce nothing while its volume offset is set, the volume claiming
// 0x7FFFFFFF bytes and a label at 0x7FFFF000 (with the header, 124 bytes in all).
std::string unannouncedHugeVolume() {
  std::string info;
  for (std::uint32_t v : {0x2Cu, 0x1Cu, 0u, 0x1Cu, 0u, 0u, 0u, 0x7FFFFFFFu, 3u, 0x1234u,
                          0x7FFFF000u}) {
    put32(info, v);
  }
  return info;
}

struct Case {
  const char* what;
  std::function<void(Link&)> change;
  ShellLinkFault expected;
};

TEST(ShellLinkCheck, RefusesEveryPartThatReachesOutsideItsBlockOrBound) {
  const Case cases[] = {
      {"a shortcut as Windows writes it", [](Link&) {}, ShellLinkFault::None},
      {"ANSI strings", [](Link& l) { l.flags &= ~0x80u; }, ShellLinkFault::None},
      {"only a relative path", [](Link& l) { l.flags = 0x8 | 0x80; l.strings = {".\\a.exe"}; },
       ShellLinkFault::None},
      {"the longest relative path Windows writes",
       [](Link& l) { l.strings[0] = std::string(259, 'a'); }, ShellLinkFault::None},
      {"the longest working folder, its zero counted in as Wine writes it",
       [](Link& l) { l.strings[1] = "C:\\" + std::string(256, 'w') + '\0'; }, ShellLinkFault::None},
      {"a long argument text", [](Link& l) { l.strings[2] = std::string(32767, 'x'); },
       ShellLinkFault::None},
      {"no terminal block at the very end", [](Link& l) { l.extra.resize(l.extra.size() - 4); },
       ShellLinkFault::None},

      {"a relative path of 4003 characters",
       [](Link& l) { l.strings[0] = std::string(4003, 'a'); }, ShellLinkFault::Strings},
      {"a relative path of 259 characters in a folder of 260",
       [](Link& l) { l.strings[0] = std::string(259, 'a'); l.folderChars = 260; },
       ShellLinkFault::None},
      {"a relative path of 259 characters in a folder of 261",
       [](Link& l) { l.strings[0] = std::string(259, 'a'); l.folderChars = 261; },
       ShellLinkFault::Strings},
      {"a short relative path in a folder of 600",
       [](Link& l) { l.folderChars = 600; }, ShellLinkFault::Strings},
      {"a relative path of 260 characters",
       [](Link& l) { l.strings[0] = std::string(260, 'a'); }, ShellLinkFault::Strings},
      {"a working folder of 260 characters",
       [](Link& l) { l.strings[1] = "C:\\" + std::string(257, 'w'); }, ShellLinkFault::Strings},
      {"a count above any command line",
       [](Link& l) { l.strings[2] = std::string(32768, 'x'); }, ShellLinkFault::Strings},
      {"ANSI relative path of 600 bytes",
       [](Link& l) { l.flags &= ~0x80u; l.strings[0] = std::string(600, 'a'); },
       ShellLinkFault::Strings},
      {"a string cut by the end of the file",
       [](Link& l) { l.extra.clear(); l.keep = l.bytes().size() - 2; },
       ShellLinkFault::Strings},

      {"a header size of 0x4B", [](Link& l) { l.header[0] = 0x4B; }, ShellLinkFault::Header},
      {"another class id", [](Link& l) { l.header[4] = 0x02; }, ShellLinkFault::Header},
      {"a file cut inside its header",
       [](Link& l) { l.keep = 0x30; },
       ShellLinkFault::Header},
      {"a file over 1 MiB", [](Link& l) { l.extra.append(MaxShortcutFileBytes, '\0'); },
       ShellLinkFault::Header},

      {"an item of size 1", [](Link& l) { l.itemList[0] = 1; l.itemList[1] = 0; },
       ShellLinkFault::ItemList},
      {"an item past the list's end", [](Link& l) { l.itemList[0] = '\x70'; },
       ShellLinkFault::ItemList},
      {"a list without its terminator", [](Link& l) { l.itemList.resize(l.itemList.size() - 2); },
       ShellLinkFault::ItemList},
      {"a list size past the file's end",
       [](Link& l) { l.flags = 0x1; l.strings.clear(); l.extra.clear();
                     l.keep = l.bytes().size() - 1; },
       ShellLinkFault::ItemList},

      {"link info larger than the file",
       [](Link& l) { set32(l.linkInfo, 0, 0x10000); }, ShellLinkFault::LinkInfo},
      {"a link info header of 0x20 bytes",
       [](Link& l) { set32(l.linkInfo, 4, 0x20); }, ShellLinkFault::LinkInfo},
      {"a base path offset past the block",
       [](Link& l) { set32(l.linkInfo, 0x10, 0x400); }, ShellLinkFault::LinkInfo},
      {"a base path without its zero inside the block",
       [](Link& l) { l.linkInfo.resize(l.linkInfo.size() - 2); set32(l.linkInfo, 0,
                     static_cast<std::uint32_t>(l.linkInfo.size())); },
       ShellLinkFault::LinkInfo},
      {"a volume id larger than the block",
       [](Link& l) { set32(l.linkInfo, 0x1C, 0x200); }, ShellLinkFault::LinkInfo},
      {"a network link that is not there",
       [](Link& l) { set32(l.linkInfo, 8, 3); set32(l.linkInfo, 0x14, 0x300); },
       ShellLinkFault::LinkInfo},

      // The service follows every offset that is set, whatever the link info's flags say.
      {"unannounced parts that lie within the block",
       [](Link& l) { set32(l.linkInfo, 8, 0); }, ShellLinkFault::None},
      {"an unannounced volume of 0x7FFFFFFF bytes, its label at 0x7FFFF000, in 124 bytes",
       [](Link& l) { l.flags = 0x2; l.strings.clear(); l.extra.assign(4, '\0');
                     l.linkInfo = unannouncedHugeVolume(); },
       ShellLinkFault::LinkInfo},
      {"an unannounced volume whose label lies past it",
       [](Link& l) { set32(l.linkInfo, 8, 0); set32(l.linkInfo, 0x1C + 0x0C, 0x400); },
       ShellLinkFault::LinkInfo},
      {"an unannounced base path past the block",
       [](Link& l) { set32(l.linkInfo, 8, 0); set32(l.linkInfo, 0x10, 0x400); },
       ShellLinkFault::LinkInfo},
      {"an unannounced network link past the block",
       [](Link& l) { set32(l.linkInfo, 0x14, 0x400); }, ShellLinkFault::LinkInfo},
      {"an unannounced path suffix past the block",
       [](Link& l) { set32(l.linkInfo, 8, 0); set32(l.linkInfo, 0x18, 0x400); },
       ShellLinkFault::LinkInfo},
      {"a volume with a UTF-16 label",
       [](Link& l) { l.linkInfo = linkInfoWith(wideLabelVolume(0x16)); }, ShellLinkFault::None},
      {"a volume's UTF-16 label past the volume",
       [](Link& l) { l.linkInfo = linkInfoWith(wideLabelVolume(0x300)); },
       ShellLinkFault::LinkInfo},
      {"a longer header with UTF-16 paths", [](Link& l) { l.linkInfo = unicodeLinkInfo(); },
       ShellLinkFault::None},
      {"a UTF-16 base path past the block",
       [](Link& l) { l.linkInfo = unicodeLinkInfo(); set32(l.linkInfo, 0x1C, 0x400); },
       ShellLinkFault::LinkInfo},
      {"an unannounced UTF-16 path suffix past the block",
       [](Link& l) { l.linkInfo = unicodeLinkInfo(); set32(l.linkInfo, 8, 0);
                     set32(l.linkInfo, 0x20, 0x400); },
       ShellLinkFault::LinkInfo},

      {"an environment block of the wrong size",
       [](Link& l) { set32(l.extra, 0, 0x100); }, ShellLinkFault::ExtraData},
      {"an environment path without its zero",
       [](Link& l) { l.extra.replace(8, 260, std::string(260, 'A')); }, ShellLinkFault::ExtraData},
      {"a block past the file's end",
       [](Link& l) { l.extra.resize(0x314 + 0x10); }, ShellLinkFault::ExtraData},
      {"a block of 0x314 bytes of an unknown signature, its strings ended",
       [](Link& l) { set32(l.extra, 4, 0xA0000099); }, ShellLinkFault::None},
      {"a block of 0x314 bytes of an unknown signature without a UTF-16 zero",
       [](Link& l) { set32(l.extra, 4, 0xA0000099); l.extra.replace(268, 520, utf16(std::string(260, 'A'))); },
       ShellLinkFault::ExtraData},
      {"a block size of 5", [](Link& l) { set32(l.extra, 0x314, 5); }, ShellLinkFault::ExtraData},
      {"a size field cut short", [](Link& l) { l.extra.resize(0x314 + 0x1C + 2); },
       ShellLinkFault::ExtraData},
  };
  for (const Case& c : cases) {
    Link link;
    c.change(link);
    EXPECT_EQ(checkShellLink(link.bytes(), link.folderChars), c.expected) << c.what;
  }
}

// Every prefix of a sound shortcut is either refused or, when it ends on a part's boundary,
// accepted; none is read past its end (the sanitizers see to that).
TEST(ShellLinkCheck, PrefixesAreReadWithinTheirBytes) {
  const std::string whole = Link().bytes();
  int accepted = 0;
  for (std::size_t n = 0; n < whole.size(); ++n) {
    const std::string prefix = whole.substr(0, n);
    if (checkShellLink(prefix) == ShellLinkFault::None) ++accepted;
  }
  // Only the cuts after the strings and after each of the two extra blocks hold together.
  EXPECT_EQ(accepted, 3);
}

}  // namespace
}  // namespace tavo
