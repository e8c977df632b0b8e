#pragma once
// File associations read from HKEY_CLASSES_ROOT.
#include "platform/classes_registry.h"

namespace tavo {

class Win32ClassesRegistry : public ClassesRegistry {
 public:
  std::string defaultValue(std::string_view keyPath) override;
};

}  // namespace tavo
