#pragma once
// The file associations of the registry, as the icon resolver reads them.
#include <string>
#include <string_view>

namespace tavo {

class ClassesRegistry {
 public:
  virtual ~ClassesRegistry() = default;
  // The default value of a key under HKEY_CLASSES_ROOT, addressed as a key path that ends in
  // "\" (".txt\", "txtfile\DefaultIcon\"). A missing key or value reads as empty text; an
  // expandable string comes back with its environment references expanded.
  virtual std::string defaultValue(std::string_view keyPath) = 0;
};

}  // namespace tavo
