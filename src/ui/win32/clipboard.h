#pragma once
// Plain text on the system clipboard (CF_UNICODETEXT).
#include <string>
#include <string_view>

namespace tavo::win32 {

std::u16string readClipboardText();
void writeClipboardText(std::u16string_view text);

}  // namespace tavo::win32
