#pragma once
// UiMenu: a popup menu. The items are kept here; popping up is the window layer's work, reached
// through the toolkit's services.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/element.h"
#include "ui/gbk_text.h"
#include "ui/menu_layout.h"
#include "ui/toolkit_services.h"

namespace tavo {

struct MenuItem {
  GbkText text;
  std::shared_ptr<Picture> picture;  // drawn 16 x 16
  MenuItemKind kind = MenuItemKind::Normal;
  std::function<void()> handler;
  std::uint32_t textColour = 0xD2000000;  // black at alpha 210
  std::uint32_t highlight = 0;
  bool checked = false;  // a check mark stands where the picture would
};

class UiMenu {
 public:
  // Used by items added without their own highlight colour.
  void setDefaultHighlight(std::uint32_t argb) { defaultHighlight_ = argb; }
  void addItem(std::string_view text, PictureBytes picture = {},
               MenuItemKind kind = MenuItemKind::Normal, std::function<void()> handler = {},
               std::uint32_t textColour = 0xD2000000,
               std::optional<std::uint32_t> highlight = std::nullopt);
  // 1-based; an index outside the items gives an empty text and sets nothing.
  std::string itemText(int index) const;
  void setItemText(int index, std::string_view text);
  // Marks an item as on (a check mark before its text) or off; 1-based as above.
  void setItemChecked(int index, bool checked);
  bool itemChecked(int index) const;
  int count() const { return static_cast<int>(items_.size()); }
  const std::vector<MenuItem>& items() const { return items_; }
  // 0: as wide as the widest text needs; otherwise this width, at least 50.
  void setFixedWidth(int width) { fixedWidth_ = width; }
  int fixedWidth() const { return fixedWidth_; }

  // The size and item places, measured with the menu's font.
  MenuLayout layout() const;
  // Shows the menu at the point (screen coordinates), or at the pointer; choosing an item runs
  // its handler after the menu is gone.
  void popUp(NativeWindow owner = nullptr, std::optional<Point> at = std::nullopt);
  // Runs the handler of item `index` (1-based), if any.
  void choose(int index);

 private:
  std::vector<MenuItem> items_;
  std::uint32_t defaultHighlight_ = 0x643399FF;
  int fixedWidth_ = 0;
};

// One menu entry as an element of the menu's popup window.
class MenuEntry : public Element {
 public:
  MenuEntry(const MenuItem& item, std::function<void()> chosen);
  void setHot(bool hot);
  bool hot() const { return hot_; }
  bool selectable() const { return item_.kind != MenuItemKind::Separator; }
  void choose() { if (chosen_) chosen_(); }

  void paint(Canvas& canvas, Rect area) override;
  bool takesPointer() const override { return true; }
  void pointerMoved(Point p) override { setHot(selectable() && rect().contains(p)); }
  void pointerLeft() override { setHot(false); }
  void leftReleased(Point p) override;

 private:
  const MenuItem& item_;
  std::function<void()> chosen_;
  bool hot_ = false;
};

}  // namespace tavo
