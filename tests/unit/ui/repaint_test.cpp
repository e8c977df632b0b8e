// What reaches the screen, and when: the host's pacing of repaints, and the parts of an icon
// list that a load of many items asks to be repainted.
#include <gtest/gtest.h>

#include <functional>
#include <set>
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

// A rearrangement (a followed folder's reload) repaints the cells in view that show another
// item, a new picture, another mark or another highlight, and the scroll bar when its thumb
// changes; one that moves the scroll offset repaints the whole list.
TEST(UiIconList, ARearrangementRepaintsOnlyTheCellsInViewThatChange) {
  TestServices services;
  const std::uint8_t icon[] = {4, 5, 6};
  const std::vector<Rect> whole{{18, 155, 864, 450}};
  struct Case {
    const char* name;
    int selected;
    std::function<void(std::vector<IconListPlace>&)> change;
    std::vector<int> cells;  // the cells (item indices afterwards) repainted, unless whole
    bool bar = false;        // and the scroll bar
    bool scrolled = false;
  };
  const Case cases[] = {
      {"a new item at the end, out of view", 0,
       [](auto& places) { places.push_back({0, "new"}); }, {}},
      {"a new picture in view", 0,
       [&](auto& places) { places[2].picture = PictureBytes{icon}; places[2].caption = "c"; }, {3}},
      {"an item in view marked unavailable", 0, [](auto& places) { places[4].unavailable = true; },
       {5}},
      {"an item out of view marked unavailable", 0,
       [](auto& places) { places[80].unavailable = true; }, {}},
      {"the selected item moves", 7,
       [](auto& places) { std::swap(places[6], places[60]); }, {7, 61}},
      {"an item in view removed: the cells after it show the next items", 0,
       [](auto& places) { places.erase(places.begin() + 40); }, {41, 42, 43, 44, 45}, true},
      {"scrolled to the end, a row removed: the offset moves", 0,
       [](auto& places) { places.resize(90); }, {}, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LoadGrid grid;
    grid.append(100);  // 12 rows, 5 in view
    if (c.selected) grid.list.setKeyboardSelection(c.selected);
    if (c.scrolled) grid.list.scrollTo(100000);
    grid.tree.takeDirty();
    std::vector<IconListPlace> places;
    for (int item = 1; item <= 100; ++item) places.push_back({item});
    c.change(places);
    grid.list.rearrangeItems(places);
    std::vector<Rect> expected;
    for (int item : c.cells) {
      if (item <= 45) expected.push_back(grid.list.cellRect(item));
    }
    if (c.bar) expected.push_back(grid.scrollBar());
    if (c.scrolled) expected = whole;
    EXPECT_EQ(grid.tree.takeDirty(), expected);
  }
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

// Shared picture bytes are kept as they are, not copied, until the picture is decoded, and let
// go then: a load from a cache file holds the file's bytes once.
TEST(UiIconList, SharedPictureBytesAreHeldUntilDecodedAndNotCopied) {
  TestServices services;
  LoadGrid grid;
  auto file = std::make_shared<const std::string>("....icon bytes....");
  const PictureBytes icon{reinterpret_cast<const std::uint8_t*>(file->data()) + 4, 10};
  std::set<const std::uint8_t*> decoded;
  toolkitServices().decodePicture = [&](PictureBytes bytes) {
    decoded.insert(bytes.data());
    EXPECT_EQ(bytes.size(), 10u);
    return std::make_shared<test::SizedPicture>(Size{48, 48});
  };
  for (int i = 0; i < 50; ++i) grid.list.appendItem("item", SharedPictureBytes{file, icon});
  EXPECT_EQ(file.use_count(), 51);
  RecordingCanvas canvas;
  grid.tree.paint(canvas, {0, 0, 900, 635});
  EXPECT_EQ(decoded, std::set<const std::uint8_t*>{icon.data()});
  EXPECT_EQ(file.use_count(), 1 + 5) << "the five items below the view still hold it";
}

// A canvas whose repaint has time for `budget` pieces of new work: decoded pictures (counted
// by the grid's decoder) and lines it has not drawn before.
struct BudgetCanvas : RecordingCanvas {
  const int& decodes;
  int decodesBefore;
  int budget;
  int newLines = 0;
  std::set<std::u16string>& drawnBefore;
  BudgetCanvas(const int& decodes, int budget, std::set<std::u16string>& drawn)
      : decodes(decodes), decodesBefore(decodes), budget(budget), drawnBefore(drawn) {}
  bool timeIsUp() const override { return decodes - decodesBefore + newLines >= budget; }
  bool textIsNew(std::u16string_view text, Rect, const FontSpec&, std::uint32_t,
                 const TextLook&) const override {
    return !drawnBefore.contains(std::u16string(text));
  }
  void drawText(std::u16string_view text, Rect box, const FontSpec& font, std::uint32_t c,
                const TextLook& look) override {
    if (drawnBefore.insert(std::u16string(text)).second) ++newLines;
    RecordingCanvas::drawText(text, box, font, c, look);
  }
};

TEST(UiIconList, WhatARepaintHasNoTimeForComesAtTheNextRepaints) {
  TestServices services;
  LoadGrid grid;
  const std::uint8_t icon[] = {1, 2, 3};
  for (int i = 1; i <= 60; ++i) grid.list.appendItem("item " + std::to_string(i), icon);
  grid.tree.takeDirty();
  std::set<std::u16string> drawn;
  std::vector<Rect> parts{{0, 0, 900, 635}};
  std::vector<int> newCaptions, decodes;
  for (int repaint = 0; repaint < 10 && !parts.empty(); ++repaint) {
    const int decodesBefore = grid.decodes;
    BudgetCanvas canvas(grid.decodes, 20, drawn);
    for (Rect part : parts) grid.tree.paint(canvas, part);
    newCaptions.push_back(canvas.newLines);
    decodes.push_back(grid.decodes - decodesBefore);
    EXPECT_EQ(canvas.named("picture").size(), canvas.named("text").size())
        << "a cell is drawn whole or waits whole";
    parts = grid.tree.takeDirty();
  }
  EXPECT_EQ(newCaptions, (std::vector<int>{10, 10, 10, 10, 5}))
      << "the five rows' 45 cells, ten new ones a repaint";
  EXPECT_EQ(decodes, newCaptions);
  BudgetCanvas again(grid.decodes, 1, drawn);
  grid.tree.paint(again, {0, 0, 900, 635});
  EXPECT_EQ(again.named("text").size(), 45u) << "what is ready never waits";
  EXPECT_FALSE(grid.tree.needsPaint());

  grid.list.scrollTo(90);  // a row of nine new cells comes into view
  grid.tree.takeDirty();
  const int decodesBefore = grid.decodes;
  BudgetCanvas spent(grid.decodes, 0, drawn);
  grid.tree.paint(spent, {0, 0, 900, 635});
  EXPECT_EQ(grid.decodes - decodesBefore + spent.newLines, 1)
      << "a repaint whose time is up at once still does one piece of new work";
  EXPECT_TRUE(grid.tree.needsPaint());

  // The host repaints each waiting part on its own: the parts of one repaint share its time.
  grid.list.scrollTo(180);
  grid.tree.takeDirty();
  std::vector<Rect> cells;
  for (int i = 1; i <= grid.list.count(); ++i) {
    const Rect cell = intersection(grid.list.cellRect(i), grid.list.rect());
    if (!cell.empty()) cells.push_back(cell);
  }
  const int decodesBeforeParts = grid.decodes;
  BudgetCanvas shared(grid.decodes, 0, drawn);
  for (Rect cell : cells) grid.tree.paint(shared, cell);
  EXPECT_GT(cells.size(), 9u);
  EXPECT_EQ(grid.decodes - decodesBeforeParts + shared.newLines, 1)
      << "one piece of new work in a repaint of many parts, not one a part";
}

}  // namespace
}  // namespace tavo
