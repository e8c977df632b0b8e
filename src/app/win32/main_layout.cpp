#include "app/win32/main_layout.h"

#include "app/win32/launcher.h"
#include "app/win32/background_picture.h"
#include "app/win32/main_catalogue_view.h"
#include "app/win32/main_keyboard.h"
#include "app/win32/main_ways_in.h"
#include "app/win32/program_dialog.h"
#include "app/win32/scan_window.h"
#include "catalogue/category.h"
#include "catalogue/first_start.h"
#include "catalogue/live_search.h"
#include "generated/builtin_pictures.h"
#include "text/colour.h"

namespace tavo {
namespace {

constexpr char TitleFontFamily[] = "禹卫硬笔常规体";
constexpr int OpeningEffectGrow = 7, ClosingEffectZoomFade = 2;
constexpr unsigned ExtraCaptionButtons = 32 | 64;

// In layout pixels, whatever the screen's scale.
int windowWidth(Launcher& l) { return l.mainHost.tree().clientSize().width; }

void buildTopRow(Launcher& l, void* w) {
  l.searchBox().create(w, {18, 115, 750, 24}, {},
                       EditLook{ColourArgb(0, 230), ColourArgb(0xFFFFFF, 160), {}, 3});
  l.searchBox().setLimit(SearchTextLimit);
  l.searchBox().setText(SearchPrompt);
  l.searchBox().setOpacity(90);

  const PanelLook frame{ColourArgb(0, 210), {}, 0, ColourArgb(0, 80), true};
  l.gridFrame().create(w, {18, 155, 864, 450}, {}, frame);
  l.gridFrame().setOpacity(100);
  l.tabFrame().create(w, {18, 40, 572, 50}, {}, frame);
  l.tabFrame().setOpacity(100);

  UiButton& search = l.searchButton();
  search.create(w, {780, 115, 100, 24}, ColourArgb(0, 210), {}, true);
  search.bindClick([&l] { l.commands->searchCategory(); });
  search.setText("搜索");
  search.setStatePicture(ButtonState::Normal, ButtonFace);
  search.setStatePicture(ButtonState::Pressed, ButtonFace);
  search.setOpacity(200);

  UiLabel& title = l.titleLabel();
  title.create(w, {625, 35, 606, 80}, {}, ColourArgb(0, 210));
  title.setText("Tavo 菜单工具");
  title.setFontFamily(TitleFontFamily);
  title.setFontSize(40);
  title.setOpacity(40);
}

void buildCategoryButtons(Launcher& l, void* w) {
  for (int k = 1; k <= CategoryCount; ++k) {
    UiButton& button = l.buttons[k - 1];
    button.create(w, {30 + 141 * (k - 1), 50, 126, 32}, ColourArgb(0, 210), {}, true);
    button.bindClick([&l, k] { l.commands->switchCategory(k); });
    button.setText(categoryCaption(k));
    button.setStatePicture(ButtonState::Pointed, ButtonFace);
    button.setOpacity(200);
  }
}

void buildStatusLabels(Launcher& l, void* w) {
  l.timeLabel().create(w, {windowWidth(l) - 170, 608, 160, 20}, {}, ColourArgb(0, 210));
  l.cpuLabel().create(w, {15, 606, 152, 20}, {}, ColourArgb(0, 210));
}

void buildIconGrid(Launcher& l, void* w) {
  IconListLook look;
  look.cell = {80, 80};
  look.layout = IconLayout::IconAboveCaption;
  look.iconGap = 5;
  look.cellGap = 10;
  look.captionColour = ColourArgb(0);
  look.glowColour = ColourArgb(0xECECEC, 190);
  look.frameStyle = ColourArgb(0, 0);  // no visible frame
  l.iconGrid.create(w, {18, 155, 864, 450}, look);
  CatalogueCommands& c = *l.commands;
  l.iconGrid.bindEvents({
      [&c](UiIconList&, int i) { c.onPointedItem(i); },
      [&c](UiIconList&, int) { c.runSelected(); },
      [&c](UiIconList&, int i) { c.deleteItem(i); },
      [&c](UiIconList&, int i) { c.onItemRightClick(i); },
      [&c](UiIconList&, int) { c.onBackgroundRightClick(); },
  });
  l.iconGrid.setEditModeSource([&l] { return l.state.launcher.editMode; });
  l.iconGrid.setIconSize(GridIconSize);
  l.iconGrid.setHighlightColour(ColourArgb(0xFF8800, 220));
}

struct MenuEntrySpec {
  const char* text;
  bool picture;
  std::function<void()> handler;
};

void buildMenu(UiMenu& menu, const std::vector<MenuEntrySpec>& entries) {
  menu.setDefaultHighlight(ColourArgb(0xC0C0C0));
  for (const MenuEntrySpec& e : entries) {
    menu.addItem(e.text, e.picture ? MenuIcon : PictureBytes{}, MenuItemKind::Normal, e.handler,
                 ColourArgb(0, 210), ColourArgb(0xC0C0C0, 100));
  }
}

void buildMenus(Launcher& l) {
  CatalogueCommands& c = *l.commands;
  buildMenu(l.itemMenu(), {
                              {"运行程序", true, [&c] { c.runSelected(); }},
                              {"执行刷新", false, [&c] { c.refreshCategory(); }},
                              {"重命名", false, [&l] { openProgramDialog(l); }},
                              {"程序目录", false, [&c] { c.openProgramFolder(); }},
                              {EditModeOnText.data(), false, [&c] { c.toggleEditMode(); }},
                          });
  buildMenu(l.backgroundMenu(), {
                                    {"添加程序", false, [&l] { openProgramDialog(l); }},
                                    {"手动添加", false, [&l] { addChosenFiles(l); }},
                                    {"刷新", false, [&c] { c.refreshCategory(); }},
                                    {"更换背景", true, [&l] { changeBackgroundPicture(l); }},
                                    {"自动扫描", false, [&l] { openScanWindow(l); }},
                                });
}

}  // namespace

void showMainWindow(Launcher& l) {
  if (l.shown || !l.window) return;
  l.shown = true;
  l.mainHost.show(OpeningEffectGrow);
  l.mainHost.setClosingEffect(ClosingEffectZoomFade);
}

void buildMainWindow(Launcher& l) {
  l.dialogModel = std::make_unique<ProgramDialogModel>(l.state.launcher, *l.store, l.files);
  l.intake = std::make_unique<EntryIntake>(l.state.launcher, *l.store, l.files);
  HostOptions host;
  host.background = pictureBytesOf(l.state.backgroundPicture);
  host.captionStyle = CaptionDerive | ExtraCaptionButtons;
  host.opacity = 220;
  host.draggable = false;
  host.keptBackground = l.startPictures.background();
  host.offersBackgroundLayer = true;
  // The caption shows the program's own icon, which only another program file changes: the
  // start pictures are kept for this file alone.
  host.captionKey = "program icon";
  l.mainHost.bind(l.window, host);
  l.startPictures.takeLayerOf(l.mainHost);
  // On a screen of another dpi the icons are looked up again at their new side.
  l.mainHost.onScaleChanged = [&l](DisplayScale) { l.commands->refreshCategory(); };

  void* w = l.window;
  buildTopRow(l, w);
  buildCategoryButtons(l, w);
  buildStatusLabels(l, w);
  buildIconGrid(l, w);
  l.state.launcher.currentCategory = 1;
  if (noEntryInAnyCategory(*l.store, l.files)) l.iconGrid.setEmptyHint(FirstStartHint);
  // The window is shown during the load once the grid's first page is whole, or before the
  // first icon the cache does not hold is looked up; at the latest when the load ends.
  l.store->loadCategory(1);
  showMainWindow(l);
  buildMenus(l);
  registerFileDrop(l);
  attachKeyboard(l);
}

}  // namespace tavo
