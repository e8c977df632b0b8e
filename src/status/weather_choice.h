#pragma once
// Which weather picture a day's weather text calls for.
#include <string_view>

namespace tavo {

// The picture file ("x.png", "1.png" to "8.png") of the first row of the weather table whose
// words all occur in weatherText as whole characters; empty when no row matches.
std::string_view weatherPictureFor(std::string_view weatherText);

}  // namespace tavo
