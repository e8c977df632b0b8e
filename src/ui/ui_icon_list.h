#pragma once
// UiIconList: a scrolling grid of items, each an icon picture with a caption, with a pointed
// (highlighted) cell, an optional delete corner and five events.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/element.h"
#include "ui/gbk_text.h"
#include "ui/icon_grid_geometry.h"
#include "ui/icon_list_input.h"
#include "ui/shown_items.h"
#include "ui/toolkit_services.h"

namespace tavo {

// Where icon and caption stand inside a cell.
enum class IconLayout {
  IconLeftOfCaption = 0,  // the pair centred
  CaptionLeftOfIcon = 1,
  IconAboveCaption = 2,   // the pair centred vertically
  Overlaid = 3,           // both centred on each other
  IconAtLeft = 4,         // caption in the rest
  CaptionAtLeft = 5,      // icon at the right
  IconAtTop = 6,          // caption below it
};

struct IconListLook {
  Size cell{73, 73};
  IconLayout layout = IconLayout::IconAboveCaption;
  int iconGap = 2;    // between icon and caption
  int cellGap = 10;   // between cells
  std::uint32_t captionColour = 0xFE000000;
  std::uint32_t glowColour = 0xBEECECEC;  // RGB(236,236,236) at alpha 190
  std::uint32_t frameStyle = 3;
  FontSpec font;
};

// One item of a list made again: an item it had (kept with its picture unless a new one is
// given), or a new one.
struct IconListPlace {
  int from = 0;  // the item it was (1-based), 0 for a new item
  std::string_view caption;              // with a new picture: the caption to show
  std::optional<PictureBytes> picture;   // a new picture; none keeps the item's own
  bool unavailable = false;
};

// How an unavailable item is drawn: its picture at this share of the list's opacity, and a mark
// of this side (96-dpi pixels) over the picture's lower right corner.
inline constexpr int UnavailablePictureAlpha = 90;
inline constexpr int UnavailableMarkSide = 14;

class UiIconList;
using IconListHandler = std::function<void(UiIconList&, int)>;

struct IconListHandlers {
  IconListHandler pointedChanged;
  IconListHandler itemClicked;
  IconListHandler deleteCornerClicked;
  IconListHandler itemRightClicked;
  IconListHandler rightClickElsewhere;
};

// The pointed cell's highlight alphas: in a full repaint, and when only that cell is repainted.
struct HighlightAlphas {
  int frame;
  int fill;
};
inline constexpr HighlightAlphas FullRepaintHighlight{254, 90};
inline constexpr HighlightAlphas CellRepaintHighlight{210, 130};
inline constexpr int CellRepaintPressedFill = 170;

inline constexpr int ScrollBarWidth = 8;
inline constexpr int HintFontSize = 16, HintLineHeight = 28;
inline constexpr int CaptionGlowWidth = 3;

class UiIconList : public Element {
 public:
  void create(NativeWindow parent, Rect rect, IconListLook look = {});
  // 0 draws icons at their natural size.
  void setIconSize(int pixels);
  // A Windows RGB value 0x00BBGGRR; its top byte is ignored.
  void setHighlightColour(std::uint32_t bgr);
  std::uint32_t highlightArgb() const { return highlight_; }

  int appendItem(std::string_view caption, PictureBytes picture, int data = 0);
  // The same, keeping the bytes as they are (and their owner) until the picture is decoded.
  int appendItem(std::string_view caption, SharedPictureBytes picture, int data = 0);
  bool deleteItem(int index);
  void removeAllItems();
  void changeItem(int index, std::optional<std::string_view> caption,
                  std::optional<PictureBytes> picture = std::nullopt,
                  std::optional<int> data = std::nullopt);
  // Shows the item with its picture dimmed and a small mark (what it stands for is not there),
  // or plainly again.
  void setItemUnavailable(int index, bool unavailable);
  bool itemUnavailable(int index) const;
  // The items made again in one step, item i from places[i - 1]. Kept items keep their decoded
  // pictures; the keyboard selection and the scroll offset stay where their items are kept, and
  // a filtered view keeps showing the kept items it showed (new ones wait for the next filter).
  void rearrangeItems(const std::vector<IconListPlace>& places);
  std::string captionOf(int index) const;
  int dataOf(int index) const;
  int count() const { return static_cast<int>(items_.size()); }

  // A live filter's view: only these items, in this order (indexes keep naming the same items;
  // events deliver them). Either call scrolls back to the top and ends the keyboard selection.
  void showOnly(const std::vector<int>& items);
  void showAll();
  // A filter's view made again over changed items: unlike showOnly, the keyboard selection stays
  // while its item is shown, and the scroll offset as far as it fits.
  void showOnlyAgain(const std::vector<int>& items);
  bool filtered() const { return shown_.filtered(); }
  int shownCount() const { return shown_.count(); }
  // The item in shown cell position (1-based), 0 for none.
  int shownItem(int position) const { return shown_.itemAt(position); }
  // The keyboard's selection: drawn like the pointed cell and scrolled into view; 0 for none.
  void setKeyboardSelection(int index);
  int keyboardSelection() const { return keyboardSelection_; }
  // Moves the keyboard selection through the shown cells; gives the item now selected.
  int moveKeyboardSelection(GridMove move);

  // A few lines (divided by '\n') drawn in the middle of the list, in its caption colour and
  // glow, while it shows no cell; empty for none.
  void setEmptyHint(std::string_view text);
  bool hasEmptyHint() const { return !hint_.empty(); }
  bool emptyHintShown() const { return !hint_.empty() && shownCount() == 0; }

  void setDeleteCorner(bool on);
  bool deleteCornerOn() const { return cornerOn_; }
  void bindEvents(IconListHandlers handlers) { handlers_ = std::move(handlers); }
  // Where the list reads the program's edit mode each time it draws the pointed cell.
  void setEditModeSource(std::function<int()> editMode) { editMode_ = std::move(editMode); }

  int scroll() const { return scroll_; }
  void scrollTo(int offset);
  // The cell of an item in client coordinates.
  Rect cellRect(int index) const;
  int pointedItem() const { return input_.hot; }
  IconGridMetrics metrics() const;

  void paint(Canvas& canvas, Rect area) override;
  bool takesPointer() const override { return true; }
  void pointerMoved(Point p) override;
  void pointerLeft() override;
  void leftPressed(Point p) override;
  void leftReleased(Point p) override;
  void rightPressed(Point p) override;
  void rightReleased(Point p) override;
  void wheelTurned(Point p, int delta) override;
  std::u16string tooltipAt(Point p) const override;

 private:
  // An item's picture is decoded when its cell is first drawn: a load of thousands of items
  // decodes only those that come into view.
  struct Item {
    GbkText caption;
    SharedPictureBytes pictureBytes;  // until decoded
    std::shared_ptr<Picture> picture;
    bool decoded = false;
    bool unavailable = false;
    int data = 0;
  };

  // What the cells in view showed before a rearrangement, to repaint only those that change.
  struct ViewBefore {
    int scroll = 0;
    std::optional<Rect> thumb;
    bool hint = false;
    int hot = 0, selection = 0;
    std::vector<int> positions;    // the positions in view
    std::vector<int> items;        // the item at each (0: none)
    std::vector<bool> unavailable;  // of each such item
  };
  ViewBefore viewBefore(int positionsUpTo) const;
  // The positions among 1..upTo whose cells are in view at the current scroll offset.
  std::vector<int> positionsInView(int upTo) const;
  Rect positionRect(int position) const;
  void invalidateChangedCells(const ViewBefore& before, const std::vector<int>& newIndex,
                              const std::vector<bool>& fresh);
  GridHit hitAt(Point p) const;
  bool deleteMarkShown() const;
  // False when part of the cell was left for a later repaint: the repaint's time was up and it
  // had done new work already (Canvas::newWorkWaits).
  bool paintCell(Canvas& canvas, int index, bool cellOnly);
  void paintScrollBar(Canvas& canvas);
  void paintEmptyHint(Canvas& canvas);
  void paintUnavailable(Canvas& canvas, const Picture& picture, Rect icon);
  Rect scrollBarRect() const;
  Rect scrollTrack() const;
  // Where the scroll bar's thumb is drawn; none while every row fits.
  std::optional<Rect> scrollThumb() const;
  const Picture* pictureOf(Item& item);
  void invalidateCell(int index);
  void raise(const std::optional<IconListEvent>& event);
  void itemsRebuilt();
  void viewChanged();

  std::vector<Item> items_;
  IconListLook look_;
  int iconSize_ = 0;
  std::uint32_t highlight_ = 0xFF3399FF;
  bool cornerOn_ = false;
  int scroll_ = 0;
  IconListInput input_;
  ShownItems shown_;
  int keyboardSelection_ = 0;
  Point lastPointer_{-1, -1};
  IconListHandlers handlers_;
  std::function<int()> editMode_;
  std::vector<GbkText> hint_;  // its lines
};

}  // namespace tavo
