// The portable elements on a tree without a window: event dispatch, what they repaint and what
// they draw.
#include <gtest/gtest.h>

#include <cstdint>

#include "recording_canvas.h"
#include "ui/element_tree.h"
#include "ui/ui_button.h"
#include "ui/ui_edit.h"
#include "ui/ui_icon_list.h"
#include "ui/ui_image.h"
#include "ui/ui_label.h"
#include "ui/ui_panel.h"

namespace tavo {
namespace {

using test::RecordingCanvas;
using test::TestServices;

const std::uint8_t Bytes[] = {1, 2, 3};
const std::uint8_t AnimatedBytes[] = {4, 0};

// A tree registered for a made-up window, 900 x 635 like the main window.
struct Host {
  int windowTag = 0;
  ElementTree tree{&windowTag};
  Host() {
    tree.setClientSize({900, 635});
    registerTree(tree);
    tree.takeDirty();
  }
  NativeWindow window() { return &windowTag; }
  void click(Point p) {
    tree.pointerMoved(p);
    tree.leftPressed(p);
    tree.leftReleased(p);
  }
};

TEST(EventTable, BindingTheSameCodeTwiceKeepsOnlyTheSecondHandler) {
  TestServices services;
  Host host;
  UiButton button;
  button.create(host.window(), {10, 10, 100, 24});
  std::string ran;
  button.bindClick([&] { ran += "first;"; });
  button.bindClick([&] { ran += "second;"; });
  host.click({20, 20});
  EXPECT_EQ(ran, "second;");
}

TEST(UiButton, ClickNeedsPressAndReleaseOnTheButton) {
  TestServices services;
  Host host;
  UiButton button;
  button.create(host.window(), {10, 10, 100, 24});
  int clicks = 0;
  button.bindClick([&] { ++clicks; });

  host.tree.pointerMoved({20, 20});
  EXPECT_EQ(button.state(), ButtonState::Pointed);
  host.tree.leftPressed({20, 20});
  EXPECT_EQ(button.state(), ButtonState::Pressed);
  host.tree.pointerMoved({300, 300});  // dragged off while held: looks normal again
  EXPECT_EQ(button.state(), ButtonState::Normal);
  host.tree.leftReleased({300, 300});
  EXPECT_EQ(clicks, 0);

  host.tree.leftPressed({300, 300});  // pressed elsewhere, released on the button
  host.tree.leftReleased({20, 20});
  EXPECT_EQ(clicks, 0);

  host.click({20, 20});
  EXPECT_EQ(clicks, 1);
}

TEST(UiButton, PressedTextShiftsByOnePixelAndStatePicturesFollowTheState) {
  TestServices services;
  Host host;
  UiButton button;
  button.create(host.window(), {10, 10, 100, 24});
  button.setText("搜索");
  button.setStatePicture(ButtonState::Pointed, Bytes);

  RecordingCanvas normal;
  button.paint(normal, button.rect());
  EXPECT_TRUE(normal.named("picture").empty());  // no picture for the normal state
  ASSERT_EQ(normal.named("text").size(), 1u);
  EXPECT_EQ(normal.named("text")[0].rect, (Rect{10, 10, 100, 24}));

  host.tree.pointerMoved({20, 20});
  RecordingCanvas pointed;
  button.paint(pointed, button.rect());
  EXPECT_EQ(pointed.named("picture").size(), 1u);

  host.tree.leftPressed({20, 20});
  RecordingCanvas pressed;
  button.paint(pressed, button.rect());
  EXPECT_EQ(pressed.named("text")[0].rect, (Rect{11, 11, 100, 24}));
}

TEST(ElementTree, PressWhereNoElementTakesItIsLeftToTheHost) {
  TestServices services;
  Host host;
  UiLabel label;
  label.create(host.window(), {0, 0, 200, 40}, "Tavo");
  UiButton button;
  button.create(host.window(), {300, 0, 50, 20});
  EXPECT_FALSE(host.tree.leftPressed({10, 10}));  // a label does not take the pointer
  host.tree.leftReleased({10, 10});
  EXPECT_TRUE(host.tree.leftPressed({310, 10}));
  host.tree.leftReleased({310, 10});
}

TEST(ElementTree, CreatingAgainOnAnotherWindowMovesTheElement) {
  TestServices services;
  Host first, second;
  UiLabel label;
  label.create(first.window(), {0, 0, 10, 10}, "a");
  label.create(second.window(), {0, 0, 10, 10}, "a");
  EXPECT_TRUE(first.tree.elements().empty());
  EXPECT_EQ(second.tree.elements().size(), 1u);

  UiLabel unbound;
  int noHost = 0;
  unbound.create(&noHost, {0, 0, 10, 10}, "x");
  EXPECT_FALSE(unbound.bound());
}

TEST(UiLabel, TheTextItAlreadyShowsIsNotRepainted) {
  TestServices services;
  Host host;
  UiLabel label;
  label.create(host.window(), {730, 608, 160, 20});
  host.tree.takeDirty();
  label.setText("12:00");
  EXPECT_EQ(host.tree.takeDirty(), std::vector<Rect>{(Rect{730, 608, 160, 20})});
  label.setText("12:00");
  EXPECT_TRUE(host.tree.takeDirty().empty());
}

TEST(ElementTree, OpacityIsHandedToTheCanvasPerElement) {
  TestServices services;
  Host host;
  UiPanel panel;
  panel.create(host.window(), {18, 155, 864, 450}, {}, {.rounded = true});
  panel.setOpacity(100);
  UiLabel label;
  label.create(host.window(), {20, 20, 100, 20}, "x");
  RecordingCanvas canvas;
  host.tree.paint(canvas, {0, 0, 900, 635});
  ASSERT_EQ(canvas.named("strokeRoundRect").size(), 1u);
  EXPECT_EQ(canvas.named("strokeRoundRect")[0].opacity, 100);
  EXPECT_EQ(canvas.named("strokeRoundRect")[0].colour, 0x50000000u);
  EXPECT_EQ(canvas.named("text")[0].opacity, 255);
}

// The launcher's grid on its host, with `count` items.
struct Grid {
  Host host;
  UiIconList list;
  std::vector<std::string> events;
  int editMode = 0;

  explicit Grid(int count) {
    list.create(host.window(), {18, 155, 864, 450}, {.cell = {80, 80}, .iconGap = 5});
    list.setIconSize(40);
    list.setHighlightColour(0xDC0088FF);  // ColourArgb(0xFF8800, 220)
    list.setEditModeSource([this] { return editMode; });
    auto record = [this](const char* name) {
      return [this, name](UiIconList&, int index) { events.push_back(name + std::to_string(index)); };
    };
    list.bindEvents({record("pointed"), record("click"), record("delete"), record("right"),
                     record("elsewhere")});
    for (int i = 1; i <= count; ++i) list.appendItem("item" + std::to_string(i), Bytes, i);
    host.tree.takeDirty();
  }
  // The client point at (dx, dy) inside item index's cell.
  Point in(int index, int dx = 40, int dy = 40) {
    Rect cell = list.cellRect(index);
    return {cell.x + dx, cell.y + dy};
  }
};

TEST(UiIconList, EventsReachTheirHandlersWithTheItemIndex) {
  TestServices services;
  Grid grid(20);
  ElementTree& tree = grid.host.tree;
  tree.pointerMoved(grid.in(11));
  tree.leftPressed(grid.in(11));
  tree.leftReleased(grid.in(11));
  tree.leftPressed(grid.in(11));
  tree.pointerMoved(grid.in(12));
  tree.leftReleased(grid.in(12));  // released outside the pressed item: no click
  tree.rightPressed(grid.in(3));
  tree.rightReleased(grid.in(3));
  tree.rightPressed({grid.list.rect().x + 5, grid.list.rect().y + 400});
  tree.rightReleased({grid.list.rect().x + 5, grid.list.rect().y + 400});
  EXPECT_EQ(grid.events, (std::vector<std::string>{"pointed11", "click11", "pointed12",
                                                   "pointed3", "right3", "elsewhere0"}));
}

// The window may appear under a pointer that then never moves, and a touch or pen taps without
// moving first: the item is pointed at where the press lands, before the press is handled, so
// the handlers that act on the pointed item act on this one.
TEST(UiIconList, APressWithoutAMovePointsAtTheItemFirst) {
  struct Case {
    bool right;
    std::vector<std::string> events;
  };
  const Case cases[] = {{false, {"pointed7", "click7"}}, {true, {"pointed7", "right7"}}};
  for (const Case& c : cases) {
    TestServices services;
    Grid grid(9);
    ElementTree& tree = grid.host.tree;
    if (c.right) {
      tree.rightPressed(grid.in(7));
      tree.rightReleased(grid.in(7));
    } else {
      tree.leftPressed(grid.in(7));
      tree.leftReleased(grid.in(7));
    }
    EXPECT_EQ(grid.events, c.events) << (c.right ? "right" : "left");
    EXPECT_EQ(tree.hovered(), &grid.list);
  }
}

TEST(UiIconList, DeleteCornerActsOnlyWhileOn) {
  TestServices services;
  Grid grid(5);
  ElementTree& tree = grid.host.tree;
  Point corner = grid.in(2, 75, 10);
  tree.pointerMoved(corner);
  EXPECT_EQ(tree.tooltip(), u"item2");  // corner off: the caption
  tree.leftPressed(corner);
  tree.leftReleased(corner);

  grid.list.setDeleteCorner(true);
  tree.pointerMoved(grid.in(2, 74, 11));
  EXPECT_EQ(tree.tooltip(), u"删除");
  tree.leftPressed(corner);
  tree.leftReleased(corner);
  EXPECT_EQ(grid.events, (std::vector<std::string>{"pointed2", "click2", "delete2"}));
}

TEST(UiIconList, MovingWithinTheGridRepaintsOnlyTheCellsThatChange) {
  TestServices services;
  Grid grid(30);
  ElementTree& tree = grid.host.tree;
  tree.pointerMoved(grid.in(1));
  EXPECT_EQ(tree.takeDirty(), std::vector<Rect>{grid.list.cellRect(1)});
  tree.pointerMoved(grid.in(1, 50, 50));  // same cell
  EXPECT_TRUE(tree.takeDirty().empty());
  tree.pointerMoved(grid.in(13));
  EXPECT_EQ(tree.takeDirty(), (std::vector<Rect>{grid.list.cellRect(1), grid.list.cellRect(13)}));
}

std::vector<std::uint32_t> highlightColours(const RecordingCanvas& canvas) {
  std::vector<std::uint32_t> colours;
  for (const char* what : {"fillRoundRect", "strokeRoundRect"}) {
    for (const auto& call : canvas.named(what)) colours.push_back(call.colour);
  }
  return colours;
}

TEST(UiIconList, PointedCellHighlightAlphasInFullAndCellRepaints) {
  TestServices services;
  Grid grid(30);
  ElementTree& tree = grid.host.tree;
  tree.pointerMoved(grid.in(5));
  // Highlight RGB(255,136,0): fill, then frame.
  RecordingCanvas full;
  tree.paint(full, {0, 0, 900, 635});
  EXPECT_EQ(highlightColours(full), (std::vector<std::uint32_t>{0x5AFF8800, 0xFEFF8800}));

  RecordingCanvas cell;
  tree.paint(cell, grid.list.cellRect(5));
  EXPECT_EQ(highlightColours(cell), (std::vector<std::uint32_t>{0x82FF8800, 0xD2FF8800}));

  tree.leftPressed(grid.in(5));
  RecordingCanvas pressed;
  tree.paint(pressed, grid.list.cellRect(5));
  EXPECT_EQ(highlightColours(pressed), (std::vector<std::uint32_t>{0xAAFF8800, 0xD2FF8800}));
  // The pressed cell's contents shift by one pixel.
  auto icon = pressed.named("picture");
  ASSERT_EQ(icon.size(), 1u);
  auto unpressed = cell.named("picture");
  EXPECT_EQ(icon[0].rect, translated(unpressed[0].rect, 1, 1));
}

TEST(UiIconList, CellPartsIconCentredAboveItsCaption) {
  TestServices services;
  Grid grid(1);
  RecordingCanvas canvas;
  grid.list.paint(canvas, grid.list.rect());
  Rect cell = grid.list.cellRect(1);
  auto icon = canvas.named("picture");
  auto caption = canvas.named("text");
  ASSERT_EQ(icon.size(), 1u);
  ASSERT_EQ(caption.size(), 1u);
  // 40 + 5 + 12 = 57 high, centred in 80: icon at 11, caption at 11 + 45.
  EXPECT_EQ(icon[0].rect, (Rect{cell.x + 20, cell.y + 11, 40, 40}));
  EXPECT_EQ(caption[0].rect, (Rect{cell.x + 25, cell.y + 56, 30, 12}));
}

TEST(UiIconList, DeleteMarkNeedsEditModeAndTheCornerAndShowsThePointerAndPress) {
  TestServices services;
  Grid grid(3);
  ElementTree& tree = grid.host.tree;
  auto markCell = [&] {
    RecordingCanvas canvas;
    tree.paint(canvas, grid.list.cellRect(2));
    auto marks = canvas.named("pictureCell");
    if (marks.empty()) return -1;
    EXPECT_EQ(marks[0].rect, deleteMark(grid.list.cellRect(2)));
    return marks[0].cell;
  };
  tree.pointerMoved(grid.in(2));
  grid.list.setDeleteCorner(true);
  EXPECT_EQ(markCell(), -1);  // edit mode is 0
  grid.editMode = 1;
  EXPECT_EQ(markCell(), 0);
  tree.pointerMoved(grid.in(2, 70, 10));
  EXPECT_EQ(markCell(), 1);
  tree.leftPressed(grid.in(2, 70, 10));
  EXPECT_EQ(markCell(), 2);
}

TEST(UiIconList, ItemOperationsOutsideTheRangeDoNothing) {
  TestServices services;
  Grid grid(3);
  EXPECT_FALSE(grid.list.deleteItem(0));
  EXPECT_FALSE(grid.list.deleteItem(4));
  EXPECT_EQ(grid.list.captionOf(4), "");
  grid.list.changeItem(9, std::string_view("x"));
  EXPECT_EQ(grid.list.count(), 3);
  EXPECT_TRUE(grid.list.deleteItem(2));
  EXPECT_EQ(grid.list.captionOf(2), "item3");
  grid.list.changeItem(2, std::string_view("记事本"));
  EXPECT_EQ(grid.list.captionOf(2), "记事本");
  EXPECT_EQ(grid.list.dataOf(2), 3);
  grid.list.removeAllItems();
  EXPECT_EQ(grid.list.count(), 0);
}

// Made again from changed items, the list keeps the pictures it decoded, its scroll offset and
// its keyboard selection on the same item; a filtered view keeps the kept items it showed.
TEST(UiIconList, RearrangedItemsKeepPicturesScrollAndSelection) {
  TestServices services;
  int decoded = 0;
  toolkitServices().decodePicture = [&decoded](PictureBytes) {
    ++decoded;
    return std::make_shared<test::SizedPicture>(Size{48, 48});
  };
  Grid grid(100);
  RecordingCanvas first;
  grid.list.paint(first, grid.list.rect());
  const int decodedBefore = decoded;
  grid.list.scrollTo(180);
  grid.list.setKeyboardSelection(40);
  std::vector<IconListPlace> places;
  for (int i = 2; i <= 100; ++i) places.push_back({i});  // item 1 went
  places.push_back({0, "new", PictureBytes(Bytes), true});
  grid.list.rearrangeItems(places);
  EXPECT_EQ(grid.list.count(), 100);
  EXPECT_EQ(grid.list.captionOf(1), "item2");
  EXPECT_EQ(grid.list.captionOf(100), "new");
  EXPECT_TRUE(grid.list.itemUnavailable(100));
  EXPECT_EQ(grid.list.keyboardSelection(), 39);
  EXPECT_EQ(grid.list.scroll(), 180);
  grid.list.scrollTo(0);
  RecordingCanvas again;
  grid.list.paint(again, grid.list.rect());
  EXPECT_EQ(decoded, decodedBefore + 1);  // item 46 came into view; the others were decoded

  grid.list.showOnly({5, 7, 9});
  grid.list.rearrangeItems({{9}, {5}, {0, "x", PictureBytes(Bytes)}});
  EXPECT_TRUE(grid.list.filtered());
  EXPECT_EQ(grid.list.shownCount(), 2);
  EXPECT_EQ(grid.list.shownItem(1), 2);  // item 5, now second
  EXPECT_EQ(grid.list.shownItem(2), 1);
  grid.list.setKeyboardSelection(1);
  grid.list.showOnlyAgain({1, 3});
  EXPECT_EQ(grid.list.keyboardSelection(), 1);
  grid.list.showOnlyAgain({3});
  EXPECT_EQ(grid.list.keyboardSelection(), 0);
}

// An unavailable item's picture is drawn faded with a mark over its lower right corner; an
// ordinary item is drawn as before, with nothing added.
TEST(UiIconList, UnavailableItemsAreFadedAndMarked) {
  TestServices services;
  Grid grid(2);
  grid.list.setOpacity(200);
  grid.list.setItemUnavailable(2, true);
  RecordingCanvas canvas;
  canvas.opacity = 200;
  grid.list.paint(canvas, grid.list.rect());
  const auto pictures = canvas.named("picture");
  ASSERT_EQ(pictures.size(), 2u);
  EXPECT_EQ(pictures[0].opacity, 200);
  EXPECT_EQ(pictures[1].opacity, 200 * UnavailablePictureAlpha / 255);
  const Rect icon = pictures[1].rect;
  const auto discs = canvas.named("fillRoundRect");
  ASSERT_EQ(discs.size(), 1u);
  EXPECT_EQ(discs[0].rect, (Rect{icon.right() - UnavailableMarkSide + 3,
                                 icon.bottom() - UnavailableMarkSide + 3, UnavailableMarkSide,
                                 UnavailableMarkSide}));
  EXPECT_EQ(discs[0].opacity, 200);
  EXPECT_EQ(canvas.named("fillRect").size(), 2u);  // the mark's "!"
  EXPECT_EQ(canvas.named("text").size(), 2u);       // both captions as ever

  grid.list.setItemUnavailable(2, false);
  RecordingCanvas plain;
  plain.opacity = 200;
  grid.list.paint(plain, grid.list.rect());
  EXPECT_TRUE(plain.named("fillRoundRect").empty());
  EXPECT_EQ(plain.named("picture")[1].opacity, 200);
}

TEST(UiIconList, WheelScrollsByARowWithinTheContent) {
  TestServices services;
  Grid grid(100);  // 12 rows: 1080 high in a 450 list
  ElementTree& tree = grid.host.tree;
  Point inside = grid.in(1);
  tree.wheelTurned(inside, -120);
  EXPECT_EQ(grid.list.scroll(), 90);
  for (int i = 0; i < 20; ++i) tree.wheelTurned(inside, -120);
  EXPECT_EQ(grid.list.scroll(), 1080 - 450);
  tree.wheelTurned(inside, 240 * 20);
  EXPECT_EQ(grid.list.scroll(), 0);
}

TEST(UiEdit, KeyboardEditingSelectionAndClipboard) {
  TestServices services;
  Host host;
  UiEdit edit;
  edit.create(host.window(), {18, 115, 750, 24});
  edit.setText("请输入要搜索的内容");
  host.click({30, 120});
  ElementTree& tree = host.tree;
  EXPECT_EQ(tree.focus(), &edit);

  tree.keyPressed({Key::End});
  tree.keyPressed({Key::Left, true});
  tree.keyPressed({Key::Left, true});
  tree.keyPressed({Key::C, false, true});
  EXPECT_EQ(services.clipboard, u"内容");
  tree.keyPressed({Key::Backspace});
  EXPECT_EQ(edit.text(), "请输入要搜索的");
  tree.keyPressed({Key::Home});
  tree.charTyped(u'A');
  tree.charTyped(0x08);  // the WM_CHAR of Backspace is not text
  tree.keyPressed({Key::Delete});
  EXPECT_EQ(edit.text(), "A输入要搜索的");
  tree.keyPressed({Key::A, false, true});
  tree.keyPressed({Key::X, false, true});
  EXPECT_EQ(edit.text(), "");
  EXPECT_EQ(services.clipboard, u"A输入要搜索的");
  services.clipboard = u"C:\\Tools\\app.exe\r\nsecond line";
  tree.keyPressed({Key::V, false, true});
  EXPECT_EQ(edit.text(), "C:\\Tools\\app.exe");

  tree.rightPressed({30, 120});
  tree.rightReleased({30, 120});
  EXPECT_EQ(services.editMenus, 1);
}

// A box with a limit, as the search box has: a paste of 100,000 letters keeps the first 1,024,
// a letter typed into the full box is refused, and room made by Backspace takes one again.
TEST(UiEdit, ALimitedBoxTakesWhatFitsFromAPasteAndRefusesTheRest) {
  TestServices services;
  Host host;
  UiEdit edit;
  edit.create(host.window(), {18, 115, 750, 24});
  edit.setLimit(1024);
  host.click({30, 120});
  ElementTree& tree = host.tree;
  services.clipboard = std::u16string(100000, u'a');
  tree.keyPressed({Key::V, false, true});
  EXPECT_EQ(edit.editText().text, std::u16string(1024, u'a'));
  tree.charTyped(u'b');
  EXPECT_EQ(edit.text(), std::string(1024, 'a'));
  tree.keyPressed({Key::Backspace});
  tree.charTyped(u'b');
  EXPECT_EQ(edit.text(), std::string(1023, 'a') + "b");
  edit.setText(std::string(2000, 'c'));
  EXPECT_EQ(edit.text(), std::string(1024, 'c'));
}

TEST(UiEdit, MouseDragSelectsFromThePressToThePointer) {
  TestServices services;
  Host host;
  UiEdit edit;
  edit.create(host.window(), {0, 0, 300, 24}, "abcdefgh");
  // Text starts at x = 4, 6 pixels a character: the caret before 'c' is at 16.
  host.tree.leftPressed({16, 10});
  host.tree.pointerMoved({40, 10});
  host.tree.leftReleased({40, 10});
  EXPECT_EQ(edit.editText().selectionStart(), 2u);
  EXPECT_EQ(edit.editText().selectionEnd(), 6u);
}

TEST(UiImage, AnimatedPictureAdvancesItsFramesWhileBound) {
  TestServices services;
  Host host;
  UiImage still;
  still.create(host.window(), {0, 0, 100, 100}, Bytes);
  EXPECT_FALSE(host.tree.animating());  // no timer while nothing animates

  UiImage image;
  image.create(host.window(), {710, 12, 100, 100}, AnimatedBytes);
  EXPECT_TRUE(host.tree.animating());
  host.tree.tick(1000);
  host.tree.takeDirty();
  host.tree.tick(1050);
  EXPECT_EQ(image.frame(), 0);
  EXPECT_TRUE(host.tree.takeDirty().empty());
  host.tree.tick(1100);
  EXPECT_EQ(image.frame(), 1);
  EXPECT_EQ(host.tree.takeDirty(), std::vector<Rect>{(Rect{710, 12, 100, 100})});
  host.tree.tick(1400);
  EXPECT_EQ(image.frame(), 0);  // four frames wrap around
}

}  // namespace
}  // namespace tavo
