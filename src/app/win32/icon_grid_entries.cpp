#include "app/win32/icon_grid_entries.h"

#include "ui/ui_icon_list.h"

namespace tavo {
namespace {

PictureBytes bytesOf(const IconImage& icon) {
  return {reinterpret_cast<const std::uint8_t*>(icon.data()), icon.size()};
}

}  // namespace

void IconGridEntries::removeAll() { grid_.removeAllItems(); }

// The first entry shown ends a first start's hint for good, whichever category it is in.
void IconGridEntries::append(std::string_view caption, const IconImage& icon) {
  grid_.appendItem(caption, bytesOf(icon));
  if (grid_.hasEmptyHint()) grid_.setEmptyHint({});
}

void IconGridEntries::change(int index, std::string_view caption, const IconImage& icon) {
  grid_.changeItem(index, caption, bytesOf(icon));
}

void IconGridEntries::rename(int index, std::string_view caption) {
  grid_.changeItem(index, caption);
}

void IconGridEntries::remove(int index) { grid_.deleteItem(index); }

}  // namespace tavo
