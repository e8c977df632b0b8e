#pragma once
// Strings of resource modules, read the way the shell reads "@module,-id" names.
#include <windows.h>

#include <string>

#include "catalogue/localized_name.h"

namespace tavo {

// The string in the user's language (LoadStringW finds a module's language resources); the
// module's environment references are expanded first. Empty when the module or the string is
// missing. The module is loaded as data only: none of its code runs.
std::string loadStringResource(const StringResource& resource);

}  // namespace tavo
