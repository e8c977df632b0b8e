// The icon list's shown view (a live filter's matches) and its keyboard selection.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "recording_canvas.h"
#include "ui/element_tree.h"
#include "ui/shown_items.h"
#include "ui/ui_icon_list.h"

namespace tavo {
namespace {

TEST(GridMoves, FromEveryKindOfCell) {
  // 9 columns, 22 items (rows of 9, 9, 4), pages of 2 rows.
  struct Case {
    int from;
    GridMove move;
    int to;
  };
  const Case cases[] = {
      {0, GridMove::Right, 1},  {0, GridMove::Down, 1},     {0, GridMove::End, 22},
      {1, GridMove::Left, 1},   {1, GridMove::Right, 2},    {9, GridMove::Right, 10},
      {10, GridMove::Left, 9},  {2, GridMove::Down, 11},    {11, GridMove::Up, 2},
      {2, GridMove::Up, 2},     {13, GridMove::Down, 22},   {12, GridMove::Down, 21},
      {21, GridMove::Down, 21}, {22, GridMove::Right, 22},  {5, GridMove::Home, 1},
      {3, GridMove::PageDown, 21}, {12, GridMove::PageDown, 22}, {21, GridMove::PageUp, 3},
      {4, GridMove::PageUp, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(movedPosition(c.from, c.move, 9, 22, 2), c.to)
        << "from " << c.from << " move " << static_cast<int>(c.move);
  }
  EXPECT_EQ(movedPosition(0, GridMove::Down, 9, 0, 2), 0);  // nothing shown
}

// Items keep their indexes while only some are shown; removing one renumbers the rest.
TEST(ShownItems, KeepIndexesThroughRemovalsAndAppends) {
  ShownItems shown;
  shown.showOnly({5, 2, 9, 2, 40}, 10);  // a repeat and an index past the end are left out
  EXPECT_EQ(shown.count(), 3);
  EXPECT_EQ((std::vector<int>{shown.itemAt(1), shown.itemAt(2), shown.itemAt(3)}),
            (std::vector<int>{5, 2, 9}));
  EXPECT_EQ(shown.positionOf(9), 3);
  EXPECT_EQ(shown.positionOf(1), 0);
  shown.removed(2);
  EXPECT_EQ((std::vector<int>{shown.itemAt(1), shown.itemAt(2)}), (std::vector<int>{4, 8}));
  EXPECT_EQ(shown.positionOf(8), 2);
  shown.appended(10);
  EXPECT_EQ(shown.itemAt(3), 10);
  shown.showAll(10);
  EXPECT_EQ(shown.count(), 10);
  EXPECT_EQ(shown.itemAt(7), 7);
}

const std::uint8_t Bytes[] = {1, 2, 3};

// The launcher's grid on a tree without a window, with `count` items.
struct Grid {
  int windowTag = 0;
  ElementTree tree{&windowTag};
  UiIconList list;
  std::vector<std::string> events;

  explicit Grid(int count) {
    tree.setClientSize({900, 635});
    registerTree(tree);
    list.create(&windowTag, {18, 155, 864, 450}, {.cell = {80, 80}, .iconGap = 5});
    auto record = [this](const char* name) {
      return [this, name](UiIconList&, int index) { events.push_back(name + std::to_string(index)); };
    };
    list.bindEvents({record("pointed"), record("click"), record("delete"), record("right"),
                     record("elsewhere")});
    for (int i = 1; i <= count; ++i) list.appendItem("item" + std::to_string(i), Bytes, i);
    tree.takeDirty();
  }
  ~Grid() { unregisterTree(tree); }
  // The point in the middle of the cell at a shown position.
  Point atPosition(int position) {
    const Rect cell = translated(gridCell(list.metrics(), position, list.scroll()), 18, 155);
    return {cell.x + 40, cell.y + 40};
  }
};

// A click on a filtered cell reports the item shown there, not the item whose index is the
// cell's position; removing an item keeps the view on the same entries.
TEST(UiIconList, FilteredCellsReportTheItemsTheyShow) {
  test::TestServices services;
  Grid grid(30);
  grid.list.showOnly({17, 3, 25});
  grid.tree.pointerMoved(grid.atPosition(1));
  grid.tree.leftPressed(grid.atPosition(1));
  grid.tree.leftReleased(grid.atPosition(1));
  grid.tree.rightPressed(grid.atPosition(4));  // past the last shown cell: empty space
  grid.tree.rightReleased(grid.atPosition(4));
  EXPECT_EQ(grid.events, (std::vector<std::string>{"pointed17", "click17", "elsewhere0"}));

  grid.list.deleteItem(3);
  EXPECT_EQ(grid.list.shownCount(), 2);
  EXPECT_EQ(grid.list.captionOf(grid.list.shownItem(1)), "item17");
  EXPECT_EQ(grid.list.captionOf(grid.list.shownItem(2)), "item25");
  grid.list.showAll();
  EXPECT_EQ(grid.list.shownCount(), 29);
}

// The keyboard selection is drawn like the pointed cell and scrolled into view.
TEST(UiIconList, KeyboardSelectionIsHighlightedAndScrolledIntoView) {
  test::TestServices services;
  Grid grid(100);
  EXPECT_EQ(grid.list.moveKeyboardSelection(GridMove::End), 100);
  EXPECT_EQ(grid.list.scroll(), gridMaxScroll(grid.list.metrics(), 100));
  const Rect cell = grid.list.cellRect(100);
  EXPECT_GE(cell.y, grid.list.rect().y);
  EXPECT_LE(cell.bottom(), grid.list.rect().bottom());

  test::RecordingCanvas canvas;
  grid.list.paint(canvas, cell);
  const auto fills = canvas.named("fillRoundRect");
  EXPECT_EQ(std::count_if(fills.begin(), fills.end(), [&](const auto& f) { return f.rect == cell; }),
            1);

  EXPECT_EQ(grid.list.moveKeyboardSelection(GridMove::Home), 1);
  EXPECT_EQ(grid.list.scroll(), 0);
  grid.list.showOnly({50, 60});  // a new view starts without a selection
  EXPECT_EQ(grid.list.keyboardSelection(), 0);
  EXPECT_EQ(grid.list.moveKeyboardSelection(GridMove::Right), 50);
  EXPECT_EQ(grid.list.moveKeyboardSelection(GridMove::Right), 60);
}

}  // namespace
}  // namespace tavo

namespace tavo {
namespace {

// The empty list's hint: its lines one under another in the middle, drawn while no cell is
// shown (a filter that shows nothing included) and repainted away by the first item.
TEST(UiIconList, EmptyHintIsDrawnInTheMiddleWhileNoCellIsShown) {
  test::TestServices services;
  Grid grid(0);
  grid.list.setEmptyHint("第一行\n第二行\n第三行");
  const Rect r = grid.list.rect();
  auto hintLines = [&] {
    test::RecordingCanvas canvas;
    grid.list.paint(canvas, r);
    std::vector<Rect> boxes;
    for (const auto& call : canvas.named("text")) boxes.push_back(call.rect);
    return boxes;
  };
  const int top = r.y + (r.height - 3 * HintLineHeight) / 2;
  EXPECT_EQ(hintLines(), (std::vector<Rect>{{r.x, top, r.width, HintLineHeight},
                                           {r.x, top + HintLineHeight, r.width, HintLineHeight},
                                           {r.x, top + 2 * HintLineHeight, r.width,
                                            HintLineHeight}}));
  grid.tree.takeDirty();
  grid.list.appendItem("item1", Bytes);
  EXPECT_FALSE(grid.list.emptyHintShown());
  const std::vector<Rect> dirty = grid.tree.takeDirty();  // all of it: the hint is painted over
  EXPECT_NE(std::find(dirty.begin(), dirty.end(), r), dirty.end());
  EXPECT_EQ(hintLines().size(), 1u);    // the item's caption alone
  grid.list.showOnly({});
  EXPECT_EQ(hintLines().size(), 3u);
  grid.list.setEmptyHint({});
  EXPECT_TRUE(hintLines().empty());
}

}  // namespace
}  // namespace tavo
