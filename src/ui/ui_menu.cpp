#include "ui/ui_menu.h"

namespace tavo {

void UiMenu::addItem(std::string_view text, PictureBytes picture, MenuItemKind kind,
                     std::function<void()> handler, std::uint32_t textColour,
                     std::optional<std::uint32_t> highlight) {
  MenuItem item;
  item.text.assign(text);
  item.picture = decodePicture(picture);
  item.kind = kind;
  item.handler = std::move(handler);
  item.textColour = textColour;
  item.highlight = highlight.value_or(defaultHighlight_);
  items_.push_back(std::move(item));
}

std::string UiMenu::itemText(int index) const {
  if (index < 1 || index > count()) return {};
  return items_[index - 1].text.bytes;
}

void UiMenu::setItemText(int index, std::string_view text) {
  if (index < 1 || index > count()) return;
  items_[index - 1].text.assign(text);
}

void UiMenu::setItemChecked(int index, bool checked) {
  if (index < 1 || index > count()) return;
  items_[index - 1].checked = checked;
}

bool UiMenu::itemChecked(int index) const {
  return index >= 1 && index <= count() && items_[index - 1].checked;
}

MenuLayout UiMenu::layout() const {
  std::vector<MenuEntryShape> shapes;
  for (const MenuItem& item : items_) {
    shapes.push_back({item.kind, measureText(item.text.wide, FontSpec{}).width});
  }
  return layoutMenu(shapes, fixedWidth_);
}

void UiMenu::popUp(NativeWindow owner, std::optional<Point> at) {
  if (auto& popUpMenu = toolkitServices().popUpMenu) popUpMenu(*this, owner, at);
}

void UiMenu::choose(int index) {
  if (index < 1 || index > count()) return;
  // Copy: the handler may change the menu's items.
  std::function<void()> handler = items_[index - 1].handler;
  if (handler) handler();
}

MenuEntry::MenuEntry(const MenuItem& item, std::function<void()> chosen)
    : item_(item), chosen_(std::move(chosen)) {}

void MenuEntry::setHot(bool hot) {
  if (hot == hot_) return;
  hot_ = hot;
  invalidate();
}

void MenuEntry::leftReleased(Point p) {
  if (selectable() && rect().contains(p)) choose();
}

void MenuEntry::paint(Canvas& canvas, Rect) {
  Rect r = rect();
  if (item_.kind == MenuItemKind::Separator) {
    canvas.fillRect({r.x + 6, r.y + 1, r.width - 12, 1}, 0x40000000);
    return;
  }
  if (hot_) canvas.fillRoundRect({r.x + 3, r.y, r.width - 6, r.height}, 3, item_.highlight);
  const Rect slot{r.x + 8, r.y + (r.height - 16) / 2, 16, 16};
  if (item_.checked) {
    // The mark's line is as high as the item: a box shorter than the font's line drops it.
    canvas.drawText(u"\u221A", {r.x + 4, r.y, 24, r.height}, FontSpec{{}, 14, FontBold},
                    item_.textColour, {TextAlign::Centre, true, 0, 0});
  } else if (item_.picture) {
    canvas.drawPicture(*item_.picture, slot);
  }
  canvas.drawText(item_.text.wide, {r.x + 30, r.y, r.width - 34, r.height}, FontSpec{},
                  item_.textColour, {TextAlign::Left, true, 0, 0});
  if (item_.kind == MenuItemKind::Submenu) {
    canvas.drawText(u"\u25B8", {r.right() - 18, r.y, 12, r.height}, FontSpec{}, item_.textColour,
                    {TextAlign::Centre, true, 0, 0});
  }
}

}  // namespace tavo
