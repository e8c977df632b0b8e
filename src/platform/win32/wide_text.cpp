#include "platform/win32/wide_text.h"

#include "text/gb18030.h"

namespace tavo {

static_assert(sizeof(wchar_t) == sizeof(char16_t), "Windows wide characters are UTF-16 units");

std::wstring toWide(std::string_view gb) {
  const std::u16string u = gbToUtf16(gb);
  return std::wstring(u.begin(), u.end());
}

std::string fromWide(std::wstring_view wide) {
  return utf16ToGb(std::u16string_view(reinterpret_cast<const char16_t*>(wide.data()), wide.size()));
}

}  // namespace tavo
