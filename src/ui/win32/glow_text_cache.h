#pragma once
// Glowing text (a caption with a widened outline under its glyphs) kept as small premultiplied
// pictures. Outlining the glyphs and widening the outline costs a millisecond or more a line under
// Wine, and a grid redraws dozens of captions each repaint; drawn once into a picture, a caption
// is afterwards one copy. The pictures live in a least-recently-used list of bounded length, so
// only lines drawn lately are kept whatever the number of items a grid holds: a grid caption
// (box 80 x 16 plus the glow's margin) takes about 12 KB, the whole list at most about 3 MB.
#include <windows.h>
#include <gdiplus.h>

#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "ui/canvas.h"

namespace tavo::win32 {

struct GlowTextImage {
  std::unique_ptr<Gdiplus::Bitmap> bitmap;  // null when the line could not be drawn
  Point offset;                             // of the picture's corner from the text box's
};

class GlowTextCache {
 public:
  static constexpr std::size_t Capacity = 256;

  // The picture of the line drawn in a box of `box` size, made on first use.
  const GlowTextImage& image(std::u16string_view text, Size box, const FontSpec& font,
                             std::uint32_t argb, std::uint32_t glowArgb, const TextLook& look);
  void clear();

 private:
  using Entry = std::pair<std::string, GlowTextImage>;
  std::list<Entry> entries_;  // most recently used first
  std::unordered_map<std::string, std::list<Entry>::iterator> index_;
};

GlowTextCache& glowTextCache();

}  // namespace tavo::win32
