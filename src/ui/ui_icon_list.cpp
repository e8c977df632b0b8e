#include "ui/ui_icon_list.h"

#include <algorithm>
#include <utility>

#include "ui/cell_layout.h"
#include "ui/frame_style.h"

namespace tavo {

namespace {

SharedPictureBytes copied(PictureBytes bytes) {
  auto held = std::make_shared<const std::vector<std::uint8_t>>(bytes.begin(), bytes.end());
  return {held, *held};
}

std::uint32_t withAlpha(std::uint32_t argb, int alpha) {
  return (argb & 0x00FFFFFF) | (static_cast<std::uint32_t>(alpha) << 24);
}

constexpr int HighlightRadius = 5;

}  // namespace

void UiIconList::create(NativeWindow parent, Rect rect, IconListLook look) {
  look_ = std::move(look);
  items_.clear();
  shown_.showAll(0);
  keyboardSelection_ = 0;
  scroll_ = 0;
  input_ = {};
  place(parent, rect);
}

IconGridMetrics UiIconList::metrics() const {
  Rect r = rect();
  return {r.width, r.height, look_.cell.width, look_.cell.height, look_.cellGap};
}

void UiIconList::setIconSize(int pixels) {
  iconSize_ = std::max(0, pixels);
  invalidate();
}

void UiIconList::setHighlightColour(std::uint32_t bgr) {
  std::uint32_t red = bgr & 0xFF, green = (bgr >> 8) & 0xFF, blue = (bgr >> 16) & 0xFF;
  highlight_ = 0xFF000000 | red << 16 | green << 8 | blue;
  if (input_.hot) invalidateCell(input_.hot);
}

// An item below the visible rows asks for no repaint; the scroll bar is repainted only when
// the item changes what it shows (it appears, or its thumb shrinks by a pixel), which in a long
// list is far rarer than a new row.
int UiIconList::appendItem(std::string_view caption, PictureBytes picture, int data) {
  return appendItem(caption, copied(picture), data);
}

int UiIconList::appendItem(std::string_view caption, SharedPictureBytes picture, int data) {
  const std::optional<Rect> thumbBefore = scrollThumb();
  const bool hintWasShown = emptyHintShown();
  Item item;
  item.caption.assign(caption);
  item.pictureBytes = std::move(picture);
  item.data = data;
  items_.push_back(std::move(item));
  shown_.appended(count());
  invalidateCell(count());
  if (scrollThumb() != thumbBefore) invalidate(scrollBarRect());
  if (hintWasShown) invalidate();  // the hint goes
  return count();
}

const Picture* UiIconList::pictureOf(Item& item) {
  if (!item.decoded) {
    item.picture = decodePicture(std::exchange(item.pictureBytes, {}));
    item.decoded = true;
  }
  return item.picture.get();
}

Rect UiIconList::scrollBarRect() const {
  return {rect().right() - ScrollBarWidth - 2, rect().y, ScrollBarWidth + 2, rect().height};
}

bool UiIconList::deleteItem(int index) {
  if (index < 1 || index > count()) return false;
  items_.erase(items_.begin() + (index - 1));
  shown_.removed(index);
  if (keyboardSelection_ == index) keyboardSelection_ = 0;
  if (keyboardSelection_ > index) --keyboardSelection_;
  itemsRebuilt();
  return true;
}

void UiIconList::removeAllItems() {
  items_.clear();
  shown_.showAll(0);
  keyboardSelection_ = 0;
  itemsRebuilt();
}

void UiIconList::itemsRebuilt() {
  itemsChanged(input_, count());
  scroll_ = std::min(scroll_, gridMaxScroll(metrics(), shownCount()));
  invalidate();
}

void UiIconList::showOnly(const std::vector<int>& items) {
  shown_.showOnly(items, count());
  viewChanged();
}

void UiIconList::showOnlyAgain(const std::vector<int>& items) {
  shown_.showOnly(items, count());
  if (shown_.positionOf(keyboardSelection_) == 0) keyboardSelection_ = 0;
  itemsChanged(input_, 0);
  itemsRebuilt();
}

void UiIconList::showAll() {
  if (!shown_.filtered() && keyboardSelection_ == 0) return;
  shown_.showAll(count());
  viewChanged();
}

// The cells now hold other items: the pointed item is forgotten until the pointer moves again,
// so a click is never taken for the item that used to lie under it.
void UiIconList::viewChanged() {
  itemsChanged(input_, 0);
  keyboardSelection_ = 0;
  scroll_ = 0;
  invalidate();
}

void UiIconList::setKeyboardSelection(int index) {
  if (shown_.positionOf(index) == 0) index = 0;
  if (index == keyboardSelection_) return;
  invalidateCell(keyboardSelection_);
  keyboardSelection_ = index;
  if (index == 0) return;
  const Rect cell = gridCell(metrics(), shown_.positionOf(index), 0);
  const int gap = look_.cellGap;
  if (cell.y - gap < scroll_) {
    scrollTo(cell.y - gap);
  } else if (cell.bottom() + gap > scroll_ + rect().height) {
    scrollTo(cell.bottom() + gap - rect().height);
  }
  invalidateCell(index);
}

int UiIconList::moveKeyboardSelection(GridMove move) {
  const IconGridMetrics grid = metrics();
  const int pageRows = std::max(1, grid.height / (grid.cellHeight + grid.gap));
  const int position = movedPosition(shown_.positionOf(keyboardSelection_), move,
                                     gridColumns(grid), shownCount(), pageRows);
  setKeyboardSelection(shown_.itemAt(position));
  return keyboardSelection_;
}

void UiIconList::changeItem(int index, std::optional<std::string_view> caption,
                            std::optional<PictureBytes> picture, std::optional<int> data) {
  if (index < 1 || index > count()) return;
  Item& item = items_[index - 1];
  if (caption) item.caption.assign(*caption);
  if (picture) {
    item.pictureBytes = copied(*picture);
    item.picture.reset();
    item.decoded = false;
  }
  if (data) item.data = *data;
  invalidateCell(index);
}

void UiIconList::setItemUnavailable(int index, bool unavailable) {
  if (index < 1 || index > count() || items_[index - 1].unavailable == unavailable) return;
  items_[index - 1].unavailable = unavailable;
  invalidateCell(index);
}

bool UiIconList::itemUnavailable(int index) const {
  return index >= 1 && index <= count() && items_[index - 1].unavailable;
}

// Only the cells in view that now show another item, a new picture, another state or another
// highlight are repainted, and the scroll bar when its thumb changes: a file added to or removed
// from a folder of thousands mostly changes cells out of view.
void UiIconList::rearrangeItems(const std::vector<IconListPlace>& places) {
  const ViewBefore before =
      viewBefore(std::max(shownCount(), static_cast<int>(places.size())));
  std::vector<Item> old = std::move(items_);
  std::vector<int> newIndex(old.size() + 1, 0);
  std::vector<bool> fresh(places.size() + 1, false);  // [new index]: a new or new-pictured item
  items_.clear();
  items_.reserve(places.size());
  for (const IconListPlace& place : places) {
    const bool kept = place.from >= 1 && place.from <= static_cast<int>(old.size()) &&
                      newIndex[place.from] == 0;
    Item item = kept ? std::move(old[place.from - 1]) : Item{};
    if (!kept || place.picture) {
      item.caption.assign(place.caption);
      item.pictureBytes = copied(place.picture.value_or(PictureBytes{}));
      item.picture.reset();
      item.decoded = false;
      fresh[items_.size() + 1] = true;
    }
    item.unavailable = place.unavailable;
    items_.push_back(std::move(item));
    if (kept) newIndex[place.from] = count();
  }
  if (shown_.filtered()) {
    std::vector<int> still;
    for (int position = 1; position <= shown_.count(); ++position) {
      if (const int now = newIndex[shown_.itemAt(position)]) still.push_back(now);
    }
    shown_.showOnly(still, count());
  } else {
    shown_.showAll(count());
  }
  keyboardSelection_ = newIndex[std::clamp(keyboardSelection_, 0, static_cast<int>(old.size()))];
  // The cell under the pointer may hold another item now: the pointed item is forgotten until
  // the pointer moves (a press moves it first), as when a filter changes the view.
  itemsChanged(input_, 0);
  scroll_ = std::min(scroll_, gridMaxScroll(metrics(), shownCount()));
  invalidateChangedCells(before, newIndex, fresh);
}

std::vector<int> UiIconList::positionsInView(int upTo) const {
  std::vector<int> positions;
  const Rect r = rect();
  for (int position = 1; position <= upTo; ++position) {
    const Rect cell = gridCell(metrics(), position, scroll_);
    if (cell.y >= r.height) break;
    if (cell.bottom() > 0) positions.push_back(position);
  }
  return positions;
}

Rect UiIconList::positionRect(int position) const {
  return intersection(translated(gridCell(metrics(), position, scroll_), rect().x, rect().y),
                      rect());
}

UiIconList::ViewBefore UiIconList::viewBefore(int positionsUpTo) const {
  ViewBefore before{scroll_, scrollThumb(), emptyHintShown(), input_.hot, keyboardSelection_};
  before.positions = positionsInView(positionsUpTo);
  for (int position : before.positions) {
    const int item = position <= shownCount() ? shown_.itemAt(position) : 0;
    before.items.push_back(item);
    before.unavailable.push_back(item != 0 && items_[item - 1].unavailable);
  }
  return before;
}

void UiIconList::invalidateChangedCells(const ViewBefore& before, const std::vector<int>& newIndex,
                                        const std::vector<bool>& fresh) {
  if (scroll_ != before.scroll || emptyHintShown() != before.hint) {
    invalidate();
    return;
  }
  for (std::size_t k = 0; k < before.positions.size(); ++k) {
    const int position = before.positions[k];
    const int was = before.items[k];
    const int now = position <= shownCount() ? shown_.itemAt(position) : 0;
    const bool same =
        was == 0 ? now == 0
                 : now != 0 && newIndex[was] == now && !fresh[now] &&
                       before.unavailable[k] == items_[now - 1].unavailable &&
                       (was == before.selection) == (now == keyboardSelection_) &&
                       was != before.hot;
    if (!same) invalidate(positionRect(position));
  }
  if (scrollThumb() != before.thumb) invalidate(scrollBarRect());
}

std::string UiIconList::captionOf(int index) const {
  if (index < 1 || index > count()) return {};
  return items_[index - 1].caption.bytes;
}

int UiIconList::dataOf(int index) const {
  if (index < 1 || index > count()) return 0;
  return items_[index - 1].data;
}

void UiIconList::setDeleteCorner(bool on) {
  if (on == cornerOn_) return;
  cornerOn_ = on;
  if (input_.hot) invalidateCell(input_.hot);
}

void UiIconList::scrollTo(int offset) {
  offset = std::clamp(offset, 0, gridMaxScroll(metrics(), shownCount()));
  if (offset == scroll_) return;
  scroll_ = offset;
  invalidate();
  if (lastPointer_.x >= 0) raise(tavo::pointerMoved(input_, hitAt(lastPointer_)));
}

Rect UiIconList::cellRect(int index) const {
  const int position = shown_.positionOf(index);
  if (position == 0) return {};
  return translated(gridCell(metrics(), position, scroll_), rect().x, rect().y);
}

GridHit UiIconList::hitAt(Point p) const {
  Point local = toLocal(p, rect());
  int position = gridItemAt(metrics(), local, scroll_, shownCount());
  int item = shown_.itemAt(position);
  if (item == 0) return {};
  Rect cell = gridCell(metrics(), position, scroll_);
  return {item, deleteCorner(cell).contains(local)};
}

bool UiIconList::deleteMarkShown() const { return cornerOn_ && editMode_ && editMode_() == 1; }

void UiIconList::invalidateCell(int index) {
  if (index < 1 || index > count()) return;
  const Rect part = intersection(cellRect(index), rect());
  if (!part.empty()) invalidate(part);
}

void UiIconList::raise(const std::optional<IconListEvent>& event) {
  if (!event) return;
  const IconListHandler* handler = nullptr;
  switch (event->kind) {
    case IconListEventKind::PointedChanged: handler = &handlers_.pointedChanged; break;
    case IconListEventKind::ItemClicked: handler = &handlers_.itemClicked; break;
    case IconListEventKind::DeleteCornerClicked: handler = &handlers_.deleteCornerClicked; break;
    case IconListEventKind::ItemRightClicked: handler = &handlers_.itemRightClicked; break;
    case IconListEventKind::RightClickElsewhere: handler = &handlers_.rightClickElsewhere; break;
  }
  if (handler && *handler) {
    IconListHandler run = *handler;  // the handler may rebind the events
    run(*this, event->index);
  }
}

void UiIconList::pointerMoved(Point p) {
  lastPointer_ = p;
  int oldHot = input_.hot;
  bool oldCorner = input_.hotInCorner;
  auto event = tavo::pointerMoved(input_, hitAt(p));
  if (input_.hot != oldHot) {
    invalidateCell(oldHot);
    invalidateCell(input_.hot);
  } else if (input_.hotInCorner != oldCorner && deleteMarkShown()) {
    invalidateCell(input_.hot);
  }
  raise(event);
}

void UiIconList::pointerLeft() {
  lastPointer_ = {-1, -1};
  int oldHot = input_.hot;
  tavo::pointerLeft(input_);
  invalidateCell(oldHot);
}

void UiIconList::leftPressed(Point p) {
  tavo::leftPressed(input_, hitAt(p));
  invalidateCell(input_.leftPressed);
}

void UiIconList::leftReleased(Point p) {
  int pressed = input_.leftPressed;
  auto event = tavo::leftReleased(input_, hitAt(p), cornerOn_);
  invalidateCell(pressed);
  raise(event);
}

void UiIconList::rightPressed(Point p) { tavo::rightPressed(input_, hitAt(p)); }

void UiIconList::rightReleased(Point p) { raise(tavo::rightReleased(input_, hitAt(p))); }

void UiIconList::wheelTurned(Point, int delta) {
  scrollTo(scroll_ - delta * (look_.cell.height + look_.cellGap) / 120);
}

std::u16string UiIconList::tooltipAt(Point p) const {
  GridHit hit = hitAt(p);
  if (hit.item == 0) return {};
  if (cornerOn_ && hit.inCorner) return u"删除";
  return items_[hit.item - 1].caption.wide;
}

void UiIconList::paint(Canvas& canvas, Rect area) {
  Rect r = rect();
  drawFrame(canvas, r, frameLook(look_.frameStyle, toolkitServices().activeBorderColour));
  Rect hotCell = input_.hot ? cellRect(input_.hot) : Rect{};
  // Only the pointed cell is being repainted: it takes the stronger highlight of that case.
  bool cellOnly = input_.hot && intersection(hotCell, area) == area;
  std::vector<Rect> waiting;
  for (int position = 1; position <= shownCount(); ++position) {
    const int index = shown_.itemAt(position);
    Rect cell = cellRect(index);
    if (cell.y >= r.bottom()) break;
    if (intersects(cell, area) && !paintCell(canvas, index, cellOnly)) {
      waiting.push_back(cell);
    }
  }
  paintScrollBar(canvas);
  if (emptyHintShown()) paintEmptyHint(canvas);
  // What the repaint had no time for is drawn at the next one.
  for (Rect cell : waiting) invalidate(intersection(cell, r));
}

bool UiIconList::paintCell(Canvas& canvas, int index, bool cellOnly) {
  Rect cell = cellRect(index);
  bool pointed = index == input_.hot;
  bool pressed = pointed && input_.leftHeld && input_.leftPressed == index;
  if (pointed || index == keyboardSelection_) {
    HighlightAlphas alphas = cellOnly && pointed ? CellRepaintHighlight : FullRepaintHighlight;
    if (cellOnly && pressed) alphas.fill = CellRepaintPressedFill;
    canvas.fillRoundRect(cell, HighlightRadius, withAlpha(highlight_, alphas.fill));
    canvas.strokeRoundRect(cell, HighlightRadius, withAlpha(highlight_, alphas.frame));
  }
  Item& item = items_[index - 1];
  // A picture still to decode places the caption too: the cell waits whole.
  if (!item.decoded) {
    if (canvas.newWorkWaits()) return false;
    canvas.newWorkDone();
  }
  const Picture* picture = pictureOf(item);
  Size icon;
  if (picture) icon = iconSize_ > 0 ? Size{iconSize_, iconSize_} : picture->size();
  Size caption = item.caption.wide.empty() ? Size{} : measureText(item.caption.wide, look_.font);
  Rect content = pressed ? translated(cell, 1, 1) : cell;
  CellParts parts = layoutCell(content, look_.layout, icon, caption, look_.iconGap);
  if (picture && item.unavailable) {
    paintUnavailable(canvas, *picture, parts.icon);
  } else if (picture) {
    canvas.drawPicture(*picture, parts.icon);
  }
  bool whole = true;
  if (!item.caption.wide.empty()) {
    const TextLook captionLook{TextAlign::Centre, false, look_.glowColour, CaptionGlowWidth};
    if (canvas.textIsNew(item.caption.wide, parts.caption, look_.font, look_.captionColour,
                         captionLook)) {
      whole = !canvas.newWorkWaits();
      if (whole) canvas.newWorkDone();
    }
    if (whole) {
      canvas.drawText(item.caption.wide, parts.caption, look_.font, look_.captionColour,
                      captionLook);
    }
  }
  if (pointed && deleteMarkShown()) {
    if (const Picture* strip = toolkitPicture(ToolkitPicture::DeleteMark)) {
      int look = input_.leftHeld && input_.leftPressed == index && input_.hotInCorner ? 2
                 : input_.hotInCorner                                                 ? 1
                                                                                      : 0;
      canvas.drawPictureCell(*strip, look, 3, deleteMark(cell));
    }
  }
  return whole;
}

void UiIconList::setEmptyHint(std::string_view text) {
  hint_.clear();
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    hint_.emplace_back().assign(text.substr(0, end));
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
  }
  invalidate();
}

// The lines one under another, the block centred in the list.
void UiIconList::paintEmptyHint(Canvas& canvas) {
  FontSpec font = look_.font;
  font.size = HintFontSize;
  const TextLook look{TextAlign::Centre, true, look_.glowColour, CaptionGlowWidth};
  const Rect r = rect();
  const int lines = static_cast<int>(hint_.size());
  int top = r.y + (r.height - lines * HintLineHeight) / 2;
  for (const GbkText& line : hint_) {
    canvas.drawText(line.wide, {r.x, top, r.width, HintLineHeight}, font, look_.captionColour,
                    look);
    top += HintLineHeight;
  }
}

// The picture faded, and a red disc with a white "!" over its lower right corner.
void UiIconList::paintUnavailable(Canvas& canvas, const Picture& picture, Rect icon) {
  canvas.setOpacity(opacity() * UnavailablePictureAlpha / 255);
  canvas.drawPicture(picture, icon);
  canvas.setOpacity(opacity());
  const int side = UnavailableMarkSide;
  const Rect mark{icon.right() - side + 3, icon.bottom() - side + 3, side, side};
  canvas.fillRoundRect(mark, side / 2, 0xF0D02828);
  const int middle = mark.x + side / 2 - 1;
  canvas.fillRect({middle, mark.y + 3, 2, 5}, 0xFFFFFFFF);
  canvas.fillRect({middle, mark.y + 9, 2, 2}, 0xFFFFFFFF);
}

Rect UiIconList::scrollTrack() const {
  Rect bar = scrollBarRect();
  return {bar.x, bar.y + 2, ScrollBarWidth, bar.height - 4};
}

std::optional<Rect> UiIconList::scrollThumb() const {
  IconGridMetrics grid = metrics();
  int content = gridContentHeight(grid, shownCount());
  if (content <= grid.height) return std::nullopt;
  Rect track = scrollTrack();
  int thumbHeight = std::max(20, track.height * grid.height / content);
  int thumbTop = track.y + (track.height - thumbHeight) * scroll_ / std::max(1, content - grid.height);
  return Rect{track.x, thumbTop, ScrollBarWidth, thumbHeight};
}

void UiIconList::paintScrollBar(Canvas& canvas) {
  const std::optional<Rect> thumb = scrollThumb();
  if (!thumb) return;
  canvas.fillRoundRect(scrollTrack(), ScrollBarWidth / 2, 0x30000000);
  canvas.fillRoundRect(*thumb, ScrollBarWidth / 2, 0x90000000);
}

}  // namespace tavo
