#pragma once
// INI files read through the private-profile functions, which also read UTF-16 files such as
// the "desktop.ini" files the shell writes.
#include "platform/profile_files.h"

namespace tavo {

class Win32ProfileFiles : public ProfileFiles {
 public:
  std::string value(std::string_view path, std::string_view section,
                    std::string_view key) override;
};

}  // namespace tavo
