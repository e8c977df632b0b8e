#pragma once
// The one place where program texts (GB18030) meet the UTF-16 of the W functions.
#include <string>
#include <string_view>

namespace tavo {

std::wstring toWide(std::string_view gb);
std::string fromWide(std::wstring_view wide);

}  // namespace tavo
