#pragma once
// The shell's icon of a path (SHGetFileInfoW, large icon) as the bytes of a single-image icon
// file, so that the grid takes it exactly as it takes the resolver's.
#include <string_view>

#include "catalogue/catalogue_services.h"

namespace tavo {

IconImage shellIconOf(std::string_view path);

}  // namespace tavo
