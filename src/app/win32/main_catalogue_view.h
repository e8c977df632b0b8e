#pragma once
// The catalogue's view of the main window: the grid as the store's entry list, and the search
// box, menus and message box as the commands see them.
#include "catalogue/catalogue_view.h"
#include "catalogue/catalogue_services.h"

namespace tavo {

struct Launcher;
class UiIconList;

class IconGridEntries : public EntryGrid {
 public:
  explicit IconGridEntries(UiIconList& grid) : grid_(grid) {}
  void removeAll() override;
  void append(std::string_view caption, const IconImage& icon) override;
  void change(int index, std::string_view caption, const IconImage& icon) override;
  void rename(int index, std::string_view caption) override;
  void remove(int index) override;

 private:
  UiIconList& grid_;
};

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
