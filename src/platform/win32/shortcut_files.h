#pragma once
// The category folders' shortcut files through the Windows shell-link service. COM must be
// initialised on the calling thread.
#include "catalogue/catalogue_services.h"

namespace tavo {

class Win32ShortcutFiles : public ShortcutFiles {
 public:
  void createFolder(std::string_view folder) override;
  std::vector<std::string> listShortcuts(std::string_view folder) override;
  // Sizes and last-write times come from the same directory listing.
  std::vector<ListedShortcut> listShortcutFiles(std::string_view folder) override;
  std::string readTarget(std::string_view shortcutPath) override;
  bool writeShortcut(std::string_view shortcutPath, std::string_view target) override;
  bool deleteFile(std::string_view path) override;
  bool moveFile(std::string_view from, std::string_view to) override;
  bool exists(std::string_view path) override;
};

}  // namespace tavo
