#pragma once
// The catalogue's view of the main window: the search box, menus and message box as the
// commands see them.
#include <string>
#include <string_view>

#include "catalogue/catalogue_view.h"

namespace tavo {

struct Launcher;

class MainCatalogueView : public CatalogueView {
 public:
  explicit MainCatalogueView(Launcher& launcher) : launcher_(launcher) {}
  std::string searchText() override;
  void setSearchText(std::string_view text) override;
  int gridCount() override;
  void setDeleteCorner(bool on) override;
  void setEditModeMenuText(std::string_view text) override;
  void popUpItemMenu() override;
  void popUpBackgroundMenu() override;
  void reportFailure(std::string_view text) override;

 private:
  Launcher& launcher_;
};

// The program's message box: error icon, the built-in background, owned by owner.
void showProgramMessage(void* owner, std::string_view text);

}  // namespace tavo
