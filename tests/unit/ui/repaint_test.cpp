// What reaches the screen, and when: the host's pacing of repaints, and the parts of an icon
// list that a load of many items asks to be repainted.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "recording_canvas.h"
#include "ui/element_tree.h"
#include "ui/repaint_pacing.h"
#include "ui/ui_icon_list.h"

namespace tavo {
namespace {

using test::RecordingCanvas;
using test::TestServices;

TEST(RepaintPacing, ChangesWaitForTheFrameAndASlowRepaintMakesTheNextWaitAsLong) {
  struct Case {
    const char* name;
    long long paintStart, paintEnd;  // -1: never painted
    long long now;
    RepaintCause cause;
    long long delay;
  };
  const Case cases[] = {
      {"first repaint", -1, -1, 5, RepaintCause::Other, 0},
      {"fast repaint: the rest of the frame", 100, 104, 106, RepaintCause::Other, 10},
      {"fast repaint, frame over", 100, 104, 116, RepaintCause::Other, 0},
      {"slow repaint: as long again after it", 100, 124, 130, RepaintCause::Other, 18},
      {"slow repaint, long past", 100, 124, 500, RepaintCause::Other, 0},
      {"input is shown at once", 100, 124, 125, RepaintCause::Input, 0},
  };
  for (const Case& c : cases) {
    RepaintPacing pacing;
    if (c.paintStart >= 0) pacing.painted(c.paintStart, c.paintEnd);
    EXPECT_EQ(pacing.delayBeforePaint(c.now, c.cause), c.delay) << c.name;
  }
}

// The launcher's grid (9 columns, 5 rows in view) on a 900 x 635 tree.
struct LoadGrid {
  int windowTag = 0;
  ElementTree tree{&windowTag};
  UiIconList list;
  int decodes = 0;

  LoadGrid() {
    tree.setClientSize({900, 635});
    registerTree(tree);
    toolkitServices().decodePicture = [this](PictureBytes) {
      ++decodes;
      return std::make_shared<test::SizedPicture>(Size{48, 48});
    };
    list.create(&windowTag, {18, 155, 864, 450}, {.cell = {80, 80}, .iconGap = 5});
    tree.takeDirty();
  }
  std::vector<Rect> append(int n) {
    const std::uint8_t icon[] = {1, 2, 3};
    for (int i = 0; i < n; ++i) list.appendItem("item", icon);
    return tree.takeDirty();
  }
  Rect scrollBar() const { return {882 - ScrollBarWidth - 2, 155, ScrollBarWidth + 2, 450}; }
};

TEST(UiIconList, AppendsBelowTheVisibleRowsRepaintOnlyTheScrollBarWhenItsThumbChanges) {
  TestServices services;
  LoadGrid grid;
  const std::vector<Rect> first = grid.append(1);
  EXPECT_EQ(first, std::vector<Rect>{grid.list.cellRect(1)}) << "an item in view: its cell";
  grid.append(44);  // five full rows: the view is full, no scroll bar yet
  EXPECT_EQ(grid.append(1), std::vector<Rect>{grid.scrollBar()}) << "the bar appears";
  for (int item = 47; item <= 54; ++item) {
    EXPECT_TRUE(grid.append(1).empty()) << "item " << item << " ends no row";
  }
  EXPECT_EQ(grid.append(1), std::vector<Rect>{grid.scrollBar()}) << "a new row: the thumb shrinks";
  grid.append(630 - 55);  // 70 rows: a thumb of 446 * 450 / 6310 = 31 pixels
  EXPECT_TRUE(grid.append(1).empty()) << "row 71: the thumb stays 31 pixels high";
}

TEST(UiIconList, PicturesAreDecodedWhenTheirCellIsFirstDrawn) {
  TestServices services;
  LoadGrid grid;
  grid.append(500);
  EXPECT_EQ(grid.decodes, 0);
  RecordingCanvas canvas;
  grid.tree.paint(canvas, {0, 0, 900, 635});
  EXPECT_EQ(grid.decodes, 45) << "the five rows in view";
  EXPECT_EQ(canvas.named("picture").size(), 45u);
  grid.tree.paint(canvas, {0, 0, 900, 635});
  EXPECT_EQ(grid.decodes, 45) << "each picture once";
  grid.list.scrollTo(90);
  grid.tree.paint(canvas, {0, 0, 900, 635});
  EXPECT_EQ(grid.decodes, 54) << "the row scrolled into view";
}

}  // namespace
}  // namespace tavo
