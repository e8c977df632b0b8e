#pragma once
// GDI+ fonts for the elements' font specifications, made once each. The default family is
// "宋体" when it is installed, else the system's default GUI font family; a family asked for by
// name that is not installed falls back to the default family.
#include <windows.h>
#include <gdiplus.h>

#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "ui/canvas.h"

namespace tavo::win32 {

class FontCache {
 public:
  // Decides the default family; call once GDI+ runs.
  void initialise();
  const std::wstring& defaultFamily() const { return defaultFamily_; }
  // The family a font asked for ends up with, after the fallbacks.
  std::wstring familyOf(const FontSpec& wanted);
  Gdiplus::Font& font(const FontSpec& wanted);
  void clear();

 private:
  bool installed(const std::wstring& family);

  std::wstring defaultFamily_;
  std::map<std::wstring, bool> installed_;
  std::map<std::tuple<std::string, int, int>, std::unique_ptr<Gdiplus::Font>> fonts_;
};

FontCache& fontCache();

std::wstring toWide(std::u16string_view text);
std::wstring gbToWide(std::string_view gb);

}  // namespace tavo::win32
