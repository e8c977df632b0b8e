#pragma once
// The icon extraction service: the icon group at a 1-based position of an .exe, .dll or .icl
// file written out as an ICO file, over the launcher's own PE reader.
//
// Positions count icon groups in the order of the resource directory (named groups first, then
// numbered groups by ascending number), the order in which the system enumerates them. Each
// written directory entry carries the width, height, planes and bit count of the image's own
// bitmap header and the image's actual size, since the picture chosen later goes by the bit
// count; a PNG image keeps the values of its group entry.
#include <cstdint>
#include <string_view>

#include "icons/shared_bytes.h"
#include "platform/file_access.h"

namespace tavo {

enum class IconSourceKind {
    Resources,  // the name ends in "exe", "dll" or "icl": any group position
    IconFile,   // the name ends in "ico": position 1 only, the file is copied
    Refused,
};

// By the last three characters of the name, in any case.
IconSourceKind iconSourceKind(std::string_view path);

// The ICO file of the icon group at position in the image; empty when the image has no such
// group or the group finds none of its images. Images the group names but the file lacks are
// left out rather than written as empty entries, and the images together never exceed the
// resource section, however often a group names one large image.
Bytes iconGroupAt(const SharedBytes& image, std::int64_t position);

// The ICO file the extraction makes of the group at position of source, as reading back the
// head of the file it writes would give it: an accepted .ico source is its own head. Empty when
// the source is refused, the position is out of range or the group has no image.
SharedBytes extractIconGroup(FileAccess& files, std::string_view source, std::int64_t position);
// The same, for a source whose icon groups another file holds (its .mun file): accepted by the
// source's name, the group taken from the holder.
SharedBytes extractIconGroup(FileAccess& files, std::string_view source, std::string_view holder,
                             std::int64_t position);

// The service itself: writes extractIconGroup's bytes to target. False, and nothing written,
// when they are empty.
bool extractIconGroupToFile(FileAccess& files, std::string_view source, std::int64_t position,
                            std::string_view target);

}  // namespace tavo
