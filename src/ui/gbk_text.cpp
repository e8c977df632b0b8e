#include "ui/gbk_text.h"

#include "text/gb18030.h"

namespace tavo {

void GbkText::assign(std::string_view gb) {
  bytes.assign(gb);
  wide = gbToUtf16(gb);
}

void GbkText::assignWide(std::u16string_view text) {
  wide.assign(text);
  bytes = utf16ToGb(text);
}

}  // namespace tavo
