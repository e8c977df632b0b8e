#pragma once
#include <functional>

#include "catalogue/catalogue_services.h"

namespace tavo {

// The side, in device pixels, of the icon pictures the grid is to get: the side it draws them at
// on the screen. Asked at every lookup, so a lookup made once follows the screen; empty stands
// for 48.
using IconPictureSize = std::function<int()>;

// The launcher's one icon function: the icon resolver over the real registry, files and
// profile functions. While it searches, the user-interface thread keeps handling its window
// messages. Above 48 pixels the picture is scaled to the asked side (icon_picture_scaling.h).
IconLookup makeIconLookup(IconPictureSize size = {});

// The lookups of category loads, over the same services: each remembers the registry's
// association answers for its own load only.
IconLoads makeIconLoads(IconPictureSize size = {});

}  // namespace tavo
