#pragma once
// Cutting an icon (or cursor) file into single-image icon files, one per image.
//
// An entry keeps its 22-byte header and a view of its image in the source file instead of a
// copy: a directory of 65,535 entries that all name the whole file would otherwise copy a 5 MiB
// head 65,535 times. Only the image finally shown is copied out.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "icons/shared_bytes.h"

namespace tavo {

// The bytes of a single-image ICO file: header with type 1 and count 1, one directory entry
// whose image offset is 22, then the image. Never empty.
using IconImage = std::string;

inline constexpr std::size_t kIconHeaderBytes = 22;

struct IconEntry {
    // 00 00 01 00 01 00, the first 12 bytes of the source's directory entry, 16 00 00 00.
    std::array<std::uint8_t, kIconHeaderBytes> header{};
    ByteView image;              // the source's image bytes, cut at the end of the file
    std::uint8_t width = 0;      // the entry's width byte (0 stands for 256)
    std::uint8_t height = 0;
    std::uint16_t bitCount = 0;  // a cursor's hot-spot y when the source is a cursor file

    // The single-image ICO file: the header, then a copy of the image.
    IconImage bytes() const;
};

// The entries of one split, with the file their images lie in.
struct IconSplit {
    SharedBytes source;
    std::vector<IconEntry> entries;
};

// The image count at offset 4 (the file's type is not checked, so a cursor file splits the same
// way); directory entries and images beyond the end of the file read as zeros and are cut.
// Empty for a file shorter than 4 bytes.
std::uint16_t iconImageCount(ByteView file);
// The entries of the directory, up to the count. The entries that begin past the end of the file
// are all alike: zeros, no image, never the choice for any size (none has a depth); only the
// first of them is made, so a directory that claims 65,535 entries in a few bytes costs what
// its bytes hold.
std::vector<IconEntry> iconEntries(ByteView file);

}  // namespace tavo
