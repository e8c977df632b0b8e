// Icon-list geometry, hit tests and the event rules of pointer input.
#include <gtest/gtest.h>

#include "ui/icon_grid_geometry.h"
#include "ui/icon_list_input.h"

namespace tavo {
namespace {

// The launcher's grid: 864 x 450 with 80 x 80 cells and gaps of 10.
const IconGridMetrics Launcher{864, 450, 80, 80, 10};

TEST(IconGridGeometry, LauncherGridHoldsNineColumnsAndTheTenthItemStartsRowTwo) {
  EXPECT_EQ(gridColumns(Launcher), 9);
  EXPECT_EQ(gridCell(Launcher, 1, 0), (Rect{10, 10, 80, 80}));
  EXPECT_EQ(gridCell(Launcher, 9, 0), (Rect{730, 10, 80, 80}));
  EXPECT_EQ(gridCell(Launcher, 10, 0), (Rect{10, 100, 80, 80}));
  EXPECT_EQ(gridCell(Launcher, 23, 0), (Rect{370, 190, 80, 80}));
  EXPECT_EQ(gridCell(Launcher, 23, 45), (Rect{370, 145, 80, 80}));
}

TEST(IconGridGeometry, ItemUnderPointFollowsTheIndexFormula) {
  struct Case {
    Point p;
    int scroll;
    int count;
    int expected;
  };
  const Case cases[] = {
      {{10, 10}, 0, 30, 1},     // a cell's top-left pixel
      {{89, 89}, 0, 30, 1},     // its bottom-right pixel
      {{90, 50}, 0, 30, 0},     // the gap right of it
      {{5, 50}, 0, 30, 0},      // the left margin
      {{50, 5}, 0, 30, 0},      // the top margin
      {{100, 100}, 0, 30, 11},  // row 2, column 2: (2-1)*9+2
      {{815, 50}, 0, 30, 0},    // right of column 9: no tenth column
      {{100, 100}, 0, 10, 0},   // a cell past the last item
      {{100, 10}, 90, 30, 11},  // scrolled by one row
      {{100, 5}, 90, 30, 0},    // scrolled: the gap above row 2
      {{50, 450}, 0, 100, 0},   // below the list
  };
  for (const Case& c : cases) {
    EXPECT_EQ(gridItemAt(Launcher, c.p, c.scroll, c.count), c.expected)
        << "point (" << c.p.x << "," << c.p.y << ") scroll " << c.scroll;
  }
}

TEST(IconGridGeometry, EveryItemIsFoundAtItsOwnCell) {
  for (int index = 1; index <= 100; ++index) {
    Rect cell = gridCell(Launcher, index, 0);
    EXPECT_EQ(gridItemAt({864, 10000, 80, 80, 10}, {cell.x + 40, cell.y + 40}, 0, 100), index);
  }
}

TEST(IconGridGeometry, ScrollRangeCoversTheLastRow) {
  // 100 items in 9 columns: 12 rows of 90, the last ending at 1080.
  EXPECT_EQ(gridContentHeight(Launcher, 100), 12 * 90);
  EXPECT_EQ(gridMaxScroll(Launcher, 100), 12 * 90 - 450);
  EXPECT_EQ(gridMaxScroll(Launcher, 45), 0);  // five rows end exactly at the bottom
  EXPECT_EQ(gridMaxScroll(Launcher, 46), 90);
  EXPECT_EQ(gridMaxScroll(Launcher, 0), 0);
}

TEST(IconGridGeometry, ListNarrowerThanOneCellStillHasOneColumn) {
  IconGridMetrics narrow{50, 400, 80, 80, 10};
  EXPECT_EQ(gridColumns(narrow), 1);
  EXPECT_EQ(gridCell(narrow, 3, 0), (Rect{10, 190, 80, 80}));
  EXPECT_EQ(gridItemAt(narrow, {20, 200}, 0, 3), 3);
}

TEST(IconGridGeometry, DeleteCornerIsTwoToTwentyThreeBelowTopAndUnder24FromTheRight) {
  Rect cell{10, 10, 80, 80};  // right edge at 90
  Rect corner = deleteCorner(cell);
  struct Case {
    Point p;
    bool inside;
  };
  const Case cases[] = {
      {{89, 12}, true},  {{67, 12}, true},  {{89, 33}, true},   {{67, 33}, true},
      {{66, 20}, false},  // 24 from the right edge
      {{80, 11}, false},  // 1 below the top
      {{80, 34}, false},  // 24 below the top
  };
  for (const Case& c : cases) {
    EXPECT_EQ(corner.contains(c.p), c.inside) << c.p.x << "," << c.p.y;
  }
  EXPECT_EQ(deleteMark(cell), (Rect{67, 13, 22, 22}));
}

GridHit item(int index, bool corner = false) { return {index, corner}; }

TEST(IconListInput, PointedChangedFiresOnEnteringAnItemOnly) {
  IconListInput input;
  EXPECT_EQ(pointerMoved(input, item(3)), (IconListEvent{IconListEventKind::PointedChanged, 3}));
  EXPECT_EQ(pointerMoved(input, item(3, true)), std::nullopt);  // still item 3
  EXPECT_EQ(pointerMoved(input, item(0)), std::nullopt);        // the gap
  EXPECT_EQ(input.hot, 0);
  EXPECT_EQ(pointerMoved(input, item(4)), (IconListEvent{IconListEventKind::PointedChanged, 4}));
}

TEST(IconListInput, LeftClicksFollowPressAndReleaseInTheSameItem) {
  using K = IconListEventKind;
  struct Case {
    const char* name;
    GridHit press;
    GridHit release;
    bool cornerOn;
    std::optional<IconListEvent> expected;
  };
  const Case cases[] = {
      {"same item", item(2), item(2), false, IconListEvent{K::ItemClicked, 2}},
      {"released on another item", item(2), item(3), false, std::nullopt},
      {"released on the gap", item(2), item(0), false, std::nullopt},
      {"pressed on the gap", item(0), item(2), false, std::nullopt},
      {"corner off: corner is an ordinary click", item(2, true), item(2, true), false,
       IconListEvent{K::ItemClicked, 2}},
      {"corner on: released in the corner", item(2), item(2, true), true,
       IconListEvent{K::DeleteCornerClicked, 2}},
      {"corner on: released outside it", item(2, true), item(2), true,
       IconListEvent{K::ItemClicked, 2}},
      {"corner on: another item's corner", item(2), item(3, true), true, std::nullopt},
  };
  for (const Case& c : cases) {
    IconListInput input;
    leftPressed(input, c.press);
    EXPECT_EQ(leftReleased(input, c.release, c.cornerOn), c.expected) << c.name;
    EXPECT_EQ(leftReleased(input, c.release, c.cornerOn), std::nullopt) << c.name << ": twice";
  }
}

TEST(IconListInput, RightClicks) {
  using K = IconListEventKind;
  struct Case {
    const char* name;
    GridHit press;
    GridHit release;
    std::optional<IconListEvent> expected;
  };
  const Case cases[] = {
      {"on an item", item(5), item(5), IconListEvent{K::ItemRightClicked, 5}},
      {"item pressed, released elsewhere", item(5), item(0), std::nullopt},
      {"item pressed, released on another", item(5), item(6), std::nullopt},
      {"empty space", item(0), item(0), IconListEvent{K::RightClickElsewhere, 0}},
      {"empty space, released on an item", item(0), item(4), IconListEvent{K::RightClickElsewhere, 0}},
  };
  for (const Case& c : cases) {
    IconListInput input;
    rightPressed(input, c.press);
    EXPECT_EQ(rightReleased(input, c.release), c.expected) << c.name;
  }
}

TEST(IconListInput, ItemsRebuiltWhileHeldEndsThePressWithoutAnEvent) {
  IconListInput input;
  leftPressed(input, item(4));
  rightPressed(input, item(4));
  itemsChanged(input, 10);
  EXPECT_EQ(leftReleased(input, item(4), false), std::nullopt);
  EXPECT_EQ(rightReleased(input, item(4)), std::nullopt);

  pointerMoved(input, item(8));
  itemsChanged(input, 3);
  EXPECT_EQ(input.hot, 0);
}

}  // namespace
}  // namespace tavo
