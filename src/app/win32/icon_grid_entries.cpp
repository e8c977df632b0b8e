#include "app/win32/icon_grid_entries.h"

#include <utility>

#include "ui/icon_grid_geometry.h"
#include "ui/ui_icon_list.h"

namespace tavo {
namespace {

PictureBytes bytesOf(std::string_view icon) {
  return {reinterpret_cast<const std::uint8_t*>(icon.data()), icon.size()};
}

}  // namespace

void IconGridEntries::removeAll() { grid_.removeAllItems(); }

// The first entry shown (appended, or come in by a reload of a followed folder) ends a first
// start's hint for good, whichever category it is in.
void IconGridEntries::append(std::string_view caption, const IconImage& icon) {
  grid_.appendItem(caption, bytesOf(icon));
  appended();
}

void IconGridEntries::appendShared(std::string_view caption, const SharedIcon& icon) {
  grid_.appendItem(caption, SharedPictureBytes{icon.owner, bytesOf(icon.bytes)});
  appended();
}

// The first entry shown ends a first start's hint for good, whichever category it is in.
void IconGridEntries::appended() {
  if (grid_.hasEmptyHint()) grid_.setEmptyHint({});
  if (!pageFilled_) return;
  const IconGridMetrics metrics = grid_.metrics();
  if (gridCell(metrics, grid_.count() + 1, 0).y < metrics.height) return;
  std::exchange(pageFilled_, nullptr)();
}

void IconGridEntries::change(int index, std::string_view caption, const IconImage& icon) {
  grid_.changeItem(index, caption, bytesOf(icon));
}

void IconGridEntries::rename(int index, std::string_view caption) {
  grid_.changeItem(index, caption);
}

void IconGridEntries::remove(int index) { grid_.deleteItem(index); }

void IconGridEntries::setMissing(int index, bool missing) {
  grid_.setItemUnavailable(index, missing);
}

void IconGridEntries::rearrange(const std::vector<GridPlace>& places) {
  std::vector<IconListPlace> items;
  items.reserve(places.size());
  for (const GridPlace& place : places) {
    IconListPlace item{place.from, place.caption, std::nullopt, place.missing};
    if (place.from == 0 || !place.icon.empty()) item.picture = bytesOf(place.icon);
    items.push_back(item);
  }
  grid_.rearrangeItems(items);
  if (!places.empty() && grid_.hasEmptyHint()) grid_.setEmptyHint({});
}

}  // namespace tavo
