#pragma once
// Handing files and folders to the Windows shell.
#include "catalogue/catalogue_view.h"

namespace tavo {

class Win32Shell : public Shell {
 public:
  void open(std::string_view path) override;
  void openFolder(std::string_view folder) override;
  // Opens the file with the verb "runas": the system asks for an administrator's consent.
  void openAsAdministrator(std::string_view path);
};

}  // namespace tavo
