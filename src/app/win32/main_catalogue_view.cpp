#include "app/win32/main_catalogue_view.h"

#include "app/win32/launcher.h"
#include "generated/builtin_pictures.h"
#include "ui/win32/ui_message_box.h"

namespace tavo {

std::string MainCatalogueView::searchText() { return launcher_.searchBox().text(); }

void MainCatalogueView::setSearchText(std::string_view text) {
  launcher_.searchBox().setText(text);
}

int MainCatalogueView::gridCount() { return launcher_.iconGrid.count(); }

void MainCatalogueView::setDeleteCorner(bool on) { launcher_.iconGrid.setDeleteCorner(on); }

void MainCatalogueView::setEditModeMenuText(std::string_view text) {
  launcher_.itemMenu().setItemText(5, text);
}

void MainCatalogueView::popUpItemMenu() { launcher_.itemMenu().popUp(launcher_.window); }

void MainCatalogueView::popUpBackgroundMenu() {
  launcher_.backgroundMenu().popUp(launcher_.window);
}

void MainCatalogueView::reportFailure(std::string_view text) {
  showProgramMessage(launcher_.window, text);
}

void showProgramMessage(void* owner, std::string_view text) {
  MessageBoxOptions box;
  box.owner = static_cast<HWND>(owner);
  box.text = std::string(text);
  box.buttonSet = 1;
  box.icon = 16;
  box.background = DefaultBackground;
  box.opacity = 220;
  box.openingEffect = 2;
  box.closingEffect = 7;
  UiMessageBox::show(box);
}

}  // namespace tavo
