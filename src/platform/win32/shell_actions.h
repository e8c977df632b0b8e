#pragma once
// Handing files and folders to the Windows shell.
#include "catalogue/catalogue_view.h"

namespace tavo {

class Win32Shell : public Shell {
 public:
  bool open(std::string_view path) override;
  bool openAsAdministrator(std::string_view path) override;
  void openFolder(std::string_view folder) override;
};

}  // namespace tavo
