#include "ui/win32/font_cache.h"

#include "text/gb18030.h"

namespace tavo::win32 {

using namespace Gdiplus;

std::wstring toWide(std::u16string_view text) { return std::wstring(text.begin(), text.end()); }

std::wstring gbToWide(std::string_view gb) { return toWide(gbToUtf16(gb)); }

FontCache& fontCache() {
  static FontCache cache;
  return cache;
}

bool FontCache::installed(const std::wstring& family) {
  auto found = installed_.find(family);
  if (found != installed_.end()) return found->second;
  FontFamily probe(family.c_str());
  bool available = probe.GetLastStatus() == Ok && probe.IsAvailable();
  installed_[family] = available;
  return available;
}

void FontCache::initialise() {
  clear();
  defaultFamily_ = gbToWide("宋体");
  if (installed(defaultFamily_)) return;
  LOGFONTW guiFont{};
  if (GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof guiFont, &guiFont) && guiFont.lfFaceName[0] &&
      installed(guiFont.lfFaceName)) {
    defaultFamily_ = guiFont.lfFaceName;
    return;
  }
  // Last resort: whatever GDI+ calls its generic sans-serif family.
  WCHAR name[LF_FACESIZE] = {};
  FontFamily::GenericSansSerif()->GetFamilyName(name);
  defaultFamily_ = name;
}

std::wstring FontCache::familyOf(const FontSpec& wanted) {
  if (wanted.family.empty()) return defaultFamily_;
  std::wstring family = gbToWide(wanted.family);
  return installed(family) ? family : defaultFamily_;
}

Font& FontCache::font(const FontSpec& wanted) {
  auto key = std::make_tuple(wanted.family, wanted.size, wanted.style);
  auto found = fonts_.find(key);
  if (found != fonts_.end()) return *found->second;
  std::wstring family = familyOf(wanted);
  REAL size = static_cast<REAL>(wanted.size > 0 ? wanted.size : 12);
  auto font = std::make_unique<Font>(family.c_str(), size, wanted.style, UnitPixel);
  if (font->GetLastStatus() != Ok) {
    font = std::make_unique<Font>(defaultFamily_.c_str(), size, wanted.style, UnitPixel);
  }
  Font& result = *font;
  fonts_.emplace(key, std::move(font));
  return result;
}

void FontCache::clear() {
  fonts_.clear();
  installed_.clear();
}

}  // namespace tavo::win32
