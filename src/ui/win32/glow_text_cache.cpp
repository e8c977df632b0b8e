#include "ui/win32/glow_text_cache.h"

#include <cmath>
#include <algorithm>
#include <vector>

#include "ui/win32/font_cache.h"
#include "ui/win32/gdiplus_canvas.h"

namespace tavo::win32 {

using namespace Gdiplus;

namespace {

template <typename T>
void append(std::string& key, const T& value) {
  key.append(reinterpret_cast<const char*>(&value), sizeof value);
}

std::string keyOf(std::u16string_view text, Size box, const FontSpec& font, std::uint32_t argb,
                  std::uint32_t glowArgb, const TextLook& look) {
  std::string key;
  for (int v : {box.width, box.height, font.size, font.style, look.glowWidth,
                static_cast<int>(look.align), static_cast<int>(look.middle)})
    append(key, v);
  append(key, argb);
  append(key, glowArgb);
  append(key, font.family.size());
  key += font.family;
  key.append(reinterpret_cast<const char*>(text.data()), text.size() * sizeof(char16_t));
  return key;
}

Color colourOf(std::uint32_t argb) {
  return Color(BYTE(argb >> 24), BYTE(argb >> 16), BYTE(argb >> 8), BYTE(argb));
}

StringAlignment alignmentOf(TextAlign align) {
  switch (align) {
    case TextAlign::Centre: return StringAlignmentCenter;
    case TextAlign::Right: return StringAlignmentFar;
    default: return StringAlignmentNear;
  }
}

// Where the glow and the glyphs reach, relative to the box's corner: the box itself, widened by
// the glyph outline's bounds (a line longer than its box overhangs it) and the pen's half width.
Gdiplus::Rect reachOf(const std::wstring& text, Size box, Font& font, const StringFormat& format,
                      int glowWidth) {
  FontFamily family;
  font.GetFamily(&family);
  GraphicsPath path;
  path.AddString(text.c_str(), static_cast<INT>(text.size()), &family, font.GetStyle(),
                 font.GetSize(), RectF(0, 0, REAL(box.width), REAL(box.height)), &format);
  RectF bounds;
  int left = 0, top = 0, right = box.width, bottom = box.height;
  if (path.GetPointCount() > 0 && path.GetBounds(&bounds) == Ok) {
    int margin = glowWidth + 2;
    left = std::min(left, int(std::floor(bounds.X)) - margin);
    top = std::min(top, int(std::floor(bounds.Y)) - margin);
    right = std::max(right, int(std::ceil(bounds.X + bounds.Width)) + margin);
    bottom = std::max(bottom, int(std::ceil(bounds.Y + bounds.Height)) + margin);
  }
  return Gdiplus::Rect(left, top, right - left, bottom - top);
}

GlowTextImage render(std::u16string_view text, Size box, const FontSpec& spec, std::uint32_t argb,
                     std::uint32_t glowArgb, const TextLook& look) {
  std::wstring wide = toWide(text);
  Font& font = fontCache().font(spec);
  std::unique_ptr<StringFormat> format(textFormat().Clone());
  format->SetAlignment(alignmentOf(look.align));
  format->SetLineAlignment(look.middle ? StringAlignmentCenter : StringAlignmentNear);
  Gdiplus::Rect reach = reachOf(wide, box, font, *format, look.glowWidth);
  auto bitmap = std::make_unique<Bitmap>(reach.Width, reach.Height, PixelFormat32bppPARGB);
  if (bitmap->GetLastStatus() != Ok) return {};
  {
    Graphics graphics(bitmap.get());
    graphics.Clear(Color(0, 0, 0, 0));
    graphics.SetTextRenderingHint(TextRenderingHintAntiAliasGridFit);
    graphics.SetCompositingMode(CompositingModeSourceOver);
    graphics.SetCompositingQuality(CompositingQualityHighSpeed);
    graphics.SetPixelOffsetMode(PixelOffsetModeHalf);
    RectF layout(REAL(-reach.X), REAL(-reach.Y), REAL(box.width), REAL(box.height));
    drawGlowText(graphics, wide, layout, font, *format, colourOf(argb), colourOf(glowArgb),
                 look.glowWidth);
  }
  return {std::move(bitmap), {reach.X, reach.Y}};
}

}  // namespace

const GlowTextImage& GlowTextCache::image(std::u16string_view text, Size box, const FontSpec& font,
                                          std::uint32_t argb, std::uint32_t glowArgb,
                                          const TextLook& look) {
  std::string key = keyOf(text, box, font, argb, glowArgb, look);
  if (auto found = index_.find(key); found != index_.end()) {
    entries_.splice(entries_.begin(), entries_, found->second);
    return found->second->second;
  }
  entries_.emplace_front(key, render(text, box, font, argb, glowArgb, look));
  index_.emplace(std::move(key), entries_.begin());
  if (entries_.size() > Capacity) {
    index_.erase(entries_.back().first);
    entries_.pop_back();
  }
  return entries_.front().second;
}

void GlowTextCache::clear() {
  index_.clear();
  entries_.clear();
}

GlowTextCache& glowTextCache() {
  static GlowTextCache cache;
  return cache;
}

}  // namespace tavo::win32
