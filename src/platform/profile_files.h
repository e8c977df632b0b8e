#pragma once
// Reading INI files the way the private-profile functions do (a folder's "desktop.ini").
#include <string>
#include <string_view>

namespace tavo {

class ProfileFiles {
 public:
  virtual ~ProfileFiles() = default;
  // The value of key in section of the INI file at path; missing reads as empty text.
  virtual std::string value(std::string_view path, std::string_view section,
                            std::string_view key) = 0;
};

}  // namespace tavo
