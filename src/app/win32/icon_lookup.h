#pragma once
#include "catalogue/catalogue_services.h"

namespace tavo {

// The launcher's one icon function: the icon resolver over the real registry, files and
// profile functions. While it searches, the user-interface thread keeps handling its window
// messages.
IconLookup makeIconLookup();

// The lookups of category loads, over the same services: each remembers the registry's
// association answers for its own load only.
IconLoads makeIconLoads();

}  // namespace tavo
