#include "ui/win32/glow_text_cache.h"

#include <algorithm>
#include <cmath>

#include "ui/win32/font_cache.h"
#include "ui/win32/gdiplus_canvas.h"
#include "ui/win32/kept_bitmap.h"

namespace tavo::win32 {

using namespace Gdiplus;

namespace {

template <typename T>
void append(std::string& key, const T& value) {
  key.append(reinterpret_cast<const char*>(&value), sizeof value);
}

std::string keyOf(const GlowTextLine& line) {
  std::string key;
  for (int v : {line.box.width, line.box.height, line.font.size, line.font.style,
                line.look.glowWidth, static_cast<int>(line.look.align),
                static_cast<int>(line.look.middle), line.scale.dpi})
    append(key, v);
  append(key, line.argb);
  append(key, line.glowArgb);
  append(key, line.font.family.size());
  key += line.font.family;
  key.append(reinterpret_cast<const char*>(line.text.data()), line.text.size() * sizeof(char16_t));
  return key;
}

Color colourOf(std::uint32_t argb) {
  return Color(BYTE(argb >> 24), BYTE(argb >> 16), BYTE(argb >> 8), BYTE(argb));
}

// Where the glow and the glyphs reach in surface pixels, relative to the box's corner: the box
// and the outline's bounds (a line longer than its box overhangs it) scaled, widened by the
// pen's half width and a pixel each side for smoothing and the glyphs' fitting to the pixel
// grid. The box counts too because the glyphs need not lie inside the outline: Wine draws a
// bold line in a font without a bold face from another font, wider than the outline's.
Gdiplus::Rect reachOf(const GraphicsPath& outline, Size box, float factor, int glowWidth) {
  RectF bounds;
  if (outline.GetBounds(&bounds) != Ok) return {};
  RectF::Union(bounds, bounds, RectF(0, 0, REAL(box.width), REAL(box.height)));
  int margin = static_cast<int>(std::ceil(glowWidth * factor)) + 2;
  int left = static_cast<int>(std::floor(bounds.X * factor)) - margin;
  int top = static_cast<int>(std::floor(bounds.Y * factor)) - margin;
  int right = static_cast<int>(std::ceil((bounds.X + bounds.Width) * factor)) + margin;
  int bottom = static_cast<int>(std::ceil((bounds.Y + bounds.Height) * factor)) + margin;
  return Gdiplus::Rect(left, top, right - left, bottom - top);
}

GlowTextImage render(const GlowTextLine& line) {
  std::wstring wide = toWide(line.text);
  Font& font = fontCache().font(line.font);
  std::unique_ptr<StringFormat> format = lineFormat(line.look);
  RectF layout(0, 0, REAL(line.box.width), REAL(line.box.height));
  std::unique_ptr<GraphicsPath> outline = glyphOutline(wide, layout, font, *format);
  if (!outline) return {};
  const float factor = line.scale.factor();
  Gdiplus::Rect reach = reachOf(*outline, line.box, factor, line.look.glowWidth);
  const std::size_t bytes = std::size_t(std::max(reach.Width, 0)) * std::max(reach.Height, 0) * 4;
  if (bytes == 0 || bytes > GlowTextCache::MaxPictureBytes) return {};
  auto bitmap = std::make_unique<Bitmap>(reach.Width, reach.Height, PixelFormat32bppPARGB);
  if (bitmap->GetLastStatus() != Ok) return {};
  {
    Graphics graphics(bitmap.get());
    graphics.Clear(Color(0, 0, 0, 0));
    graphics.SetTextRenderingHint(TextRenderingHintAntiAliasGridFit);
    graphics.SetCompositingMode(CompositingModeSourceOver);
    graphics.SetCompositingQuality(CompositingQualityHighSpeed);
    graphics.SetPixelOffsetMode(PixelOffsetModeHalf);
    if (!line.scale.identity()) graphics.ScaleTransform(factor, factor);
    // The box's corner lands on the picture's pixel (-reach.X, -reach.Y).
    const REAL dx = REAL(-reach.X) / factor, dy = REAL(-reach.Y) / factor;
    Matrix shift;
    shift.Translate(dx, dy);
    outline->Transform(&shift);
    layout.Offset(dx, dy);
    drawGlowText(graphics, wide, layout, font, *format, colourOf(line.argb),
                 colourOf(line.glowArgb), line.look.glowWidth, outline.get());
  }
  return {std::move(bitmap), {reach.X, reach.Y}, bytes};
}

}  // namespace

const GlowTextImage& GlowTextCache::image(const GlowTextLine& line) {
  std::string key = keyOf(line);
  if (auto found = index_.find(key); found != index_.end()) {
    entries_.splice(entries_.begin(), entries_, found->second);
    found->second->second.used = true;
    return found->second->second;
  }
  entries_.emplace_front(key, render(line));
  entries_.front().second.used = true;
  index_.emplace(std::move(key), entries_.begin());
  bytes_ += entries_.front().second.bytes;
  trim();
  return entries_.front().second;
}

// The newest picture stays whatever its size: the caller is about to copy it.
void GlowTextCache::trim() {
  while (entries_.size() > 1 && (entries_.size() > MaxEntries || bytes_ > MaxBytes)) {
    bytes_ -= entries_.back().second.bytes;
    index_.erase(entries_.back().first);
    entries_.pop_back();
  }
}

void GlowTextCache::adopt(const KeptPicture& kept) {
  if (kept.kind != KeptPictureKind::GlowingLine || index_.contains(kept.key)) return;
  OwnedBitmap owned = ownedBitmapOf(kept, MaxPictureBytes);
  if (!owned.bitmap) return;
  GlowTextImage image;
  image.bytes = owned.pixels.size() * 4;
  image.pixels = std::move(owned.pixels);  // the bitmap's pixels stay where they are
  image.bitmap = std::move(owned.bitmap);
  image.offset = kept.offset;
  // Taken pictures go last: anything drawn in this run is newer.
  bytes_ += image.bytes;
  entries_.emplace_back(kept.key, std::move(image));
  index_.emplace(kept.key, std::prev(entries_.end()));
  trim();
}

std::vector<KeptPicture> GlowTextCache::usedPictures() const {
  std::vector<KeptPicture> out;
  for (const auto& [key, image] : entries_) {
    if (!image.used || !image.bitmap) continue;
    if (auto kept = keptPictureOf(*image.bitmap, KeptPictureKind::GlowingLine, key, image.offset)) {
      out.push_back(std::move(*kept));
    }
  }
  return out;
}

bool GlowTextCache::madeAnyUsed() const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [](const Entry& e) { return e.second.used && e.second.bitmap && e.second.pixels.empty(); });
}

bool GlowTextCache::holds(const GlowTextLine& line) const { return index_.contains(keyOf(line)); }

void GlowTextCache::clear() {
  index_.clear();
  entries_.clear();
  bytes_ = 0;
}

GlowTextCache& glowTextCache() {
  static GlowTextCache cache;
  return cache;
}

}  // namespace tavo::win32
