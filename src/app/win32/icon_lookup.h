#pragma once
#include <functional>

#include "catalogue/catalogue_services.h"

namespace tavo {

class EntryCache;

// The side, in device pixels, of the icon pictures the grid is to get: the side it draws them at
// on the screen. Asked at every lookup, so a lookup made once follows the screen; empty stands
// for 48.
using IconPictureSize = std::function<int()>;

// The launcher's one icon function: the icon resolver over the real registry, files and
// profile functions. While it searches, the user-interface thread keeps handling its window
// messages. Above 48 pixels the picture is scaled to the asked side (icon_picture_scaling.h).
IconLookup makeIconLookup(IconPictureSize size = {});

// The icon of an entry whose target is gone: a program's own icon cannot be read any more, so
// it gets the built-in program icon (not the blank document the search would end on); other
// files keep the icon of their kind through iconOf.
IconLookup makeMissingTargetIcons(IconLookup iconOf, IconPictureSize size = {});

// The lookups of category loads, over the same services: each remembers the registry's
// association answers for its own load only. With a cache, a picture kept from an earlier
// start whose source files are unchanged is given without reading them, a picture made is
// kept, and the cache is written when the load ends.
// beforeLookingUp is called before each icon that is looked up afresh.
IconLoads makeIconLoads(IconPictureSize size = {}, EntryCache* cache = nullptr,
                        std::function<void()> beforeLookingUp = {});

}  // namespace tavo
