#pragma once
// Turning an icon group, which names its images by resource number, into stand-alone icon files.
#include <string_view>

#include "icons/icon_images.h"

namespace tavo {

// Placed between the single-image files of iconGroupSingles.
inline constexpr std::string_view IconSeparator = "多个图标之间的分隔！";

enum class ImageKind { Icon = 1, Cursor = 2 };

// An ICO (or CUR) file of one image: 22 bytes of header and entry, then the image unchanged.
// Width and height come from the image's bitmap header (the height halved, as it counts the
// mask); colour count 0x0A; planes and bit count, or a cursor's hot spot, 0.
Bytes singleImageFile(ByteView image, ImageKind kind);

// A multi-image ICO file of the group: its type and count copied, each entry with the group's
// width, height and size, colour count 0x0A, planes and bit count 0, the offsets following the
// declared sizes; then the images in entry order.
//
// A consistent group's images are distinct resources, each in its own bytes of the section, so
// together they are never longer than the section. A group that names one large image over and
// over would make the file grow without bound; an image that would take the images past the
// section's size is treated as missing (its entry stays, no data behind it).
Bytes iconGroupFile(ByteView group, const IconImages& images);

// singleImageFile of each image of the group, joined by IconSeparator; empty for an empty group.
// Images are bounded as in iconGroupFile.
Bytes iconGroupSingles(ByteView group, const IconImages& images);

}  // namespace tavo
