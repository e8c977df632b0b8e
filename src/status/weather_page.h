#pragma once
// Reading today's weather out of the weather page.
#include <string>
#include <string_view>

namespace tavo {

// Today's block of the page, as UTF-8 bytes: the text between "<li class='dn on'
// data-dn='todayT'>" and the first "<div class="slid"></div>" after it, letter case ignored;
// empty when either is missing.
std::string todayBlock(std::string_view utf8Page);

// Today's weather text in GBK: the block percent-decoded and converted, then the text between
// title=" and the next ">. Empty when any step finds nothing.
std::string todayWeatherText(std::string_view utf8Page);

// The picture file the page's weather calls for; empty when none does.
std::string weatherPictureOfPage(std::string_view utf8Page);

}  // namespace tavo
