#pragma once
// A small weather page in UTF-8 shaped like the real one: two days' blocks, today's marked,
// each with its weather text in a title attribute. Shared by the portable and the Win32 tests.
#include <string>
#include <string_view>

namespace tavo::test {

// UTF-8 bytes of a u8 literal (plain literals are GBK bytes in this build).
inline std::string utf8(std::u8string_view text) {
  return std::string(reinterpret_cast<const char*>(text.data()), text.size());
}

// todayTitle is the raw (UTF-8, possibly percent-escaped) text of today's title attribute.
inline std::string weatherPage(std::string_view todayTitle) {
  return utf8(u8"<html><head><meta charset=\"utf-8\"><title>天气预报</title></head><body>\n"
              u8"<ul class=\"t clearfix\">\n"
              u8"<li class='dn' data-dn='yesterday'><p class=\"wea\" title=\"晴\">晴</p>"
              u8"<div class=\"slid\"></div></li>\n"
              u8"<li class='dn on' data-dn='todayT'>\n<h1>今天</h1>\n<p class=\"wea\" title=\"") +
         std::string(todayTitle) +
         utf8(u8"\">天气</p>\n<p class=\"tem\"><span>12</span>°C</p>\n"
              u8"<div class=\"slid\"></div>\n</li>\n"
              u8"<li class='dn' data-dn='todayN'><p class=\"wea\" title=\"阴\">阴</p>"
              u8"<div class=\"slid\"></div></li>\n</ul></body></html>\n");
}

}  // namespace tavo::test
