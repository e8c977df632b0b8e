#pragma once
// The parts of the main window the catalogue commands act on, and the shell they hand entries
// to. The launcher gives the real ones; tests give recording ones.
#include <string>
#include <string_view>

namespace tavo {

class CatalogueView {
 public:
  virtual ~CatalogueView() = default;
  virtual std::string searchText() = 0;
  virtual void setSearchText(std::string_view text) = 0;
  virtual int gridCount() = 0;
  virtual void setDeleteCorner(bool on) = 0;
  virtual void setEditModeMenuText(std::string_view text) = 0;  // item 5 of the item menu
  virtual void popUpItemMenu() = 0;        // at the pointer
  virtual void popUpBackgroundMenu() = 0;  // at the pointer
  // Tells the user that a file operation failed (the toolkit's message box).
  virtual void reportFailure(std::string_view text) = 0;
};

class Shell {
 public:
  virtual ~Shell() = default;
  // Opens the file as a double click would (verb "open", show state 1). False when the shell
  // could not (it has told the user in its own way).
  virtual bool open(std::string_view path) = 0;
  // The same with the verb "runas": the system asks for an administrator's consent; false also
  // when it was refused.
  virtual bool openAsAdministrator(std::string_view path) = 0;
  // The folder's default action (a file-manager window), show state 1.
  virtual void openFolder(std::string_view folder) = 0;
};

}  // namespace tavo
