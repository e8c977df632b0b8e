#pragma once
// What the portable elements need from the drawing layer outside of painting: decoding
// pictures, measuring text, the clipboard and the edit boxes' shared menu. The drawing layer
// fills these in when the toolkit is initialised; tests fill them with their own.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "ui/canvas.h"
#include "ui/picture.h"

namespace tavo {

class UiEdit;
class UiMenu;

using PictureBytes = std::span<const std::uint8_t>;

// Picture bytes an element may keep without copying them: owner keeps them alive.
struct SharedPictureBytes {
  std::shared_ptr<const void> owner;
  PictureBytes bytes;
};

// The toolkit's own pictures, each a strip of equal cells.
enum class ToolkitPicture { DeleteMark, MessageIcons, CaptionButtons, Count };

struct ToolkitServices {
  std::function<std::shared_ptr<Picture>(PictureBytes)> decodePicture;
  // A picture of bytes that stay with their owner: the decoding may wait until the picture is
  // first drawn in a way nothing kept can give. Without it, decodePicture at once.
  std::function<std::shared_ptr<Picture>(SharedPictureBytes)> decodeSharedPicture;
  std::function<Size(std::u16string_view, const FontSpec&)> measureText;
  std::function<std::u16string()> readClipboard;
  std::function<void(std::u16string_view)> writeClipboard;
  std::function<void(UiEdit&)> popUpEditMenu;
  std::function<void(UiMenu&, void* owner, std::optional<Point> at)> popUpMenu;
  std::uint32_t activeBorderColour = 0xFFB4B4B4;  // the system's, read at initialisation
  std::shared_ptr<Picture> pictures[static_cast<int>(ToolkitPicture::Count)];
  // The bytes of a picture not decoded yet: decoded when first asked for, so that a start does
  // not decode strips its first frame does not show (the delete mark, the message icons).
  PictureBytes pictureSources[static_cast<int>(ToolkitPicture::Count)];
};

ToolkitServices& toolkitServices();

// Null for empty bytes, bytes that do not decode, or no decoder.
std::shared_ptr<Picture> decodePicture(PictureBytes bytes);
std::shared_ptr<Picture> decodePicture(SharedPictureBytes bytes);

// Without a measuring service every character is counted as half the font size wide.
Size measureText(std::u16string_view text, const FontSpec& font);

// The picture, decoded from its source on first use.
const Picture* toolkitPicture(ToolkitPicture which);

}  // namespace tavo
