#pragma once
// Glowing text (a caption with a widened outline under its glyphs) kept as small premultiplied
// pictures in the surface's own pixels. Outlining the glyphs and widening the outline costs a
// millisecond or more a line under Wine, and a grid redraws dozens of captions each repaint;
// drawn once into a picture, a caption is afterwards one copy.
//
// A picture is told apart by everything that changes its pixels: the text, the font, both
// colours (with the element's opacity already applied), the glow's width, the box's size, the
// alignment and the display scale. The pictures live in a least-recently-used list bounded both
// in length and in bytes: a grid caption (its box with the glow's margin) takes about 7 KB at
// 96 dpi and four times that at 192, so the list holds at most MaxEntries pictures (some five
// screens of captions, about 1.8 MB at 96 dpi) and at most MaxBytes of pixels (what bounds it
// at 192). A line whose picture would be larger than MaxPictureBytes is not kept; the canvas
// draws it directly.
#include <windows.h>
#include <gdiplus.h>

#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "ui/canvas.h"
#include "ui/display_scale.h"
#include "ui/start_pictures_file.h"

namespace tavo::win32 {

struct GlowTextImage {
  std::unique_ptr<Gdiplus::Bitmap> bitmap;  // null: draw the line directly
  Point offset;  // of the picture's corner from the box's corner, in surface pixels
  std::size_t bytes = 0;
  std::vector<std::uint32_t> pixels;  // a kept picture's own pixels, under its bitmap
  bool used = false;  // drawn since it was made or taken
};

struct GlowTextLine {
  std::u16string_view text;
  Size box;                  // layout pixels
  FontSpec font;
  std::uint32_t argb = 0;    // glyph colour, opacity applied
  std::uint32_t glowArgb = 0;
  TextLook look;
  DisplayScale scale;
};

class GlowTextCache {
 public:
  static constexpr std::size_t MaxEntries = 256;
  static constexpr std::size_t MaxBytes = std::size_t{8} << 20;
  static constexpr std::size_t MaxPictureBytes = std::size_t{1} << 20;

  // The picture of the line, made on first use. The reference holds until the next call.
  const GlowTextImage& image(const GlowTextLine& line);
  // Whether the line's picture is made already (or known to be too large to keep).
  bool holds(const GlowTextLine& line) const;
  std::size_t entries() const { return entries_.size(); }
  std::size_t bytes() const { return bytes_; }
  void clear();

  // Takes a picture kept from an earlier start (a GlowingLine of start_pictures_file.h) as the
  // picture of its key, unless the cache holds one already. It counts as unused until drawn.
  void adopt(const KeptPicture& kept);
  // The pictures drawn since they were made or taken, most recently used first, as kept
  // pictures; and whether any of them was made rather than taken.
  std::vector<KeptPicture> usedPictures() const;
  bool madeAnyUsed() const;

 private:
  using Entry = std::pair<std::string, GlowTextImage>;
  std::list<Entry> entries_;  // most recently used first
  std::unordered_map<std::string, std::list<Entry>::iterator> index_;
  std::size_t bytes_ = 0;
  void trim();
};

GlowTextCache& glowTextCache();

}  // namespace tavo::win32
