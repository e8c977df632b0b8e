#include "app/win32/main_catalogue_view.h"

#include "app/win32/launcher.h"
#include "generated/builtin_pictures.h"
#include "ui/win32/ui_message_box.h"

namespace tavo {
namespace {

PictureBytes bytesOf(const IconImage& icon) {
  return {reinterpret_cast<const std::uint8_t*>(icon.data()), icon.size()};
}

}  // namespace

void IconGridEntries::removeAll() { grid_.removeAllItems(); }

void IconGridEntries::append(std::string_view caption, const IconImage& icon) {
  grid_.appendItem(caption, bytesOf(icon));
}

void IconGridEntries::change(int index, std::string_view caption, const IconImage& icon) {
  grid_.changeItem(index, caption, bytesOf(icon));
}

void IconGridEntries::rename(int index, std::string_view caption) {
  grid_.changeItem(index, caption);
}

void IconGridEntries::remove(int index) { grid_.deleteItem(index); }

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
