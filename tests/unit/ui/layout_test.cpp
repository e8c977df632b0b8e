// Menu and message-box layout, caption buttons and effect schedules.
#include <gtest/gtest.h>

#include <numeric>

#include "ui/caption_buttons.h"
#include "ui/effect_schedule.h"
#include "ui/menu_layout.h"
#include "ui/message_box_layout.h"

namespace tavo {
namespace {

TEST(MenuLayout, SizeFollowsItemsSeparatorsAndTheWidestText) {
  using K = MenuItemKind;
  struct Case {
    const char* name;
    std::vector<MenuEntryShape> entries;
    int fixedWidth;
    Size expected;
  };
  const Case cases[] = {
      {"five items", {{K::Normal, 48}, {K::Normal, 60}, {K::Normal, 36}, {K::Normal, 48}, {K::Normal, 72}},
       0, {72 + 50, 5 * 22 + 16}},
      {"separator", {{K::Normal, 40}, {K::Separator, 0}, {K::Normal, 30}}, 0, {90, 22 + 3 + 22 + 16}},
      {"submenu arrow", {{K::Normal, 40}, {K::Submenu, 20}}, 0, {40 + 50 + 15, 44 + 16}},
      {"fixed width", {{K::Normal, 200}}, 120, {120, 38}},
      {"fixed width below 50", {{K::Normal, 10}}, 20, {50, 38}},
      {"empty", {}, 0, {50, 16}},
  };
  for (const Case& c : cases) {
    MenuLayout layout = layoutMenu(c.entries, c.fixedWidth);
    EXPECT_EQ(layout.size.width, c.expected.width) << c.name;
    EXPECT_EQ(layout.size.height, c.expected.height) << c.name;
  }
}

TEST(MenuLayout, ItemsStackBelowTheMarginAndSeparatorsAreNotChosen) {
  std::vector<MenuEntryShape> entries{{MenuItemKind::Normal, 40}, {MenuItemKind::Separator, 0},
                                      {MenuItemKind::Normal, 40}};
  MenuLayout layout = layoutMenu(entries);
  EXPECT_EQ(layout.items[0], (Rect{0, 8, 90, 22}));
  EXPECT_EQ(layout.items[1], (Rect{0, 30, 90, 3}));
  EXPECT_EQ(layout.items[2], (Rect{0, 33, 90, 22}));
  EXPECT_EQ(menuEntryAt(layout, entries, {10, 8}), 0);
  EXPECT_EQ(menuEntryAt(layout, entries, {10, 31}), -1);
  EXPECT_EQ(menuEntryAt(layout, entries, {10, 54}), 2);
  EXPECT_EQ(menuEntryAt(layout, entries, {10, 4}), -1);
}

TEST(MenuLayout, MenuMovesLeftOrUpToStayInTheWorkArea) {
  Rect work{0, 0, 1280, 994};
  Size menu{122, 126};
  struct Case {
    Point pointer;
    Point expected;
  };
  const Case cases[] = {
      {{100, 100}, {100, 100}},
      {{1200, 100}, {1158, 100}},
      {{100, 900}, {100, 868}},
      {{1279, 993}, {1158, 868}},
      {{-20, -5}, {0, 0}},
  };
  for (const Case& c : cases) {
    Point at = placeMenu(c.pointer, menu, work);
    EXPECT_EQ(at.x, c.expected.x);
    EXPECT_EQ(at.y, c.expected.y);
  }
}

TEST(MessageBoxLayout, ButtonSetsAndCodesRightToLeft) {
  struct Case {
    int set;
    std::vector<int> codes;
  };
  const Case cases[] = {{0, {0}}, {1, {1, 0}}, {2, {4, 3, 2}}, {3, {1, 6, 5}},
                        {4, {6, 5}}, {5, {1, 3}}, {9, {0}}, {-1, {0}}};
  for (const Case& c : cases) {
    std::vector<int> codes;
    for (const MessageButton& button : messageButtons(c.set)) codes.push_back(button.code);
    EXPECT_EQ(codes, c.codes) << "set " << c.set;
  }
  EXPECT_EQ(messageButtons(3)[1].text, "否(&N)");
  EXPECT_EQ(messageButtons(1)[0].text, "取消");
}

TEST(MessageBoxLayout, StartSizeTextAreaAndButtons) {
  MessageBoxLayout withIcon = layoutMessageBox({100, 12}, true, 2);
  EXPECT_EQ(withIcon.box.width, 320);
  EXPECT_EQ(withIcon.box.height, 150);
  EXPECT_EQ(withIcon.textArea, (Rect{85, 43, 200, 50}));
  EXPECT_EQ(withIcon.buttons[0], (Rect{320 - 75 - 8, 115, 70, 26}));
  EXPECT_EQ(withIcon.buttons[1], (Rect{320 - 150 - 8, 115, 70, 26}));
  EXPECT_EQ(layoutMessageBox({100, 12}, false, 1).textArea, (Rect{30, 43, 260, 50}));
}

TEST(MessageBoxLayout, ATextLargerThanTheAreaGrowsTheBoxByExactlyTheDifference) {
  struct Case {
    Size text;
    bool icon;
    Size box;
  };
  const Case cases[] = {
      {{200, 50}, true, {320, 150}},   // fits exactly
      {{263, 12}, true, {383, 150}},   // 63 wider
      {{263, 12}, false, {323, 150}},  // 3 wider than the wider area of a box without icon
      {{100, 80}, true, {320, 180}},   // 30 taller
      {{400, 90}, true, {520, 190}},
  };
  for (const Case& c : cases) {
    MessageBoxLayout layout = layoutMessageBox(c.text, c.icon, 1);
    EXPECT_EQ(layout.box.width, c.box.width);
    EXPECT_EQ(layout.box.height, c.box.height);
    EXPECT_GE(layout.textArea.width, c.text.width);
    EXPECT_EQ(layout.buttons[0].y, c.box.height - 35);
  }
}

// A text as wide as a 300-character name never makes a box wider than the screen's work area:
// it is wrapped to the widest text the box takes, and the box is placed inside the work area.
TEST(MessageBoxLayout, TheBoxStaysInsideTheWorkArea) {
  const Rect work{0, 0, 1280, 994};
  const Size largest = largestMessageBox(work);
  EXPECT_EQ(largest.width, 1280 - 2 * MessageBoxMargin);
  EXPECT_EQ(widestMessageText(largest, true), largest.width - 120);
  EXPECT_EQ(widestMessageText(largest, false), largest.width - 60);

  MessageBoxLayout layout = layoutMessageBox({2400, 2000}, true, 2, largest);
  EXPECT_EQ(layout.box.width, largest.width);
  EXPECT_EQ(layout.box.height, largest.height);
  EXPECT_EQ(layout.buttons[0], (Rect{largest.width - 83, largest.height - 35, 70, 26}));
  EXPECT_EQ(layoutMessageBox({100, 12}, true, 2, largest).box.width, 320);  // small stays small

  struct Case {
    Size box;
    Rect owner;
    Point at;
  };
  const Case cases[] = {
      {{320, 150}, {760, 450, 400, 160}, {800, 455}},   // centred on its owner
      {{1248, 150}, {760, 450, 400, 160}, {32, 455}},   // moved left to fit
      {{320, 150}, {1200, 950, 400, 160}, {960, 844}},  // moved up and left
      {{320, 150}, {-500, -300, 100, 100}, {0, 0}},
  };
  for (const Case& c : cases) {
    const Point at = placeMessageBox(c.box, &c.owner, work);
    EXPECT_EQ(at.x, c.at.x) << c.owner.x;
    EXPECT_EQ(at.y, c.at.y) << c.owner.y;
  }
  const Point centred = placeMessageBox({320, 150}, nullptr, work);
  EXPECT_EQ(centred.x, 480);
  EXPECT_EQ(centred.y, 422);
}

TEST(MessageBoxLayout, IconCellsAndFirstFocus) {
  EXPECT_EQ(messageIconCell(16), 0);
  EXPECT_EQ(messageIconCell(128), 4);
  EXPECT_EQ(messageIconCell(0), -1);
  EXPECT_EQ(messageIconCell(17), -1);
  EXPECT_EQ(firstFocusedButton(1, 3), 0);
  EXPECT_EQ(firstFocusedButton(3, 3), 2);
  EXPECT_EQ(firstFocusedButton(4, 3), 0);
  EXPECT_EQ(firstFocusedButton(0, 3), 0);
}

TEST(CaptionButtons, DerivedStyleFollowsTheWindowsBoxes) {
  EXPECT_EQ(resolveCaptionStyle(CaptionDerive, {true, true}), 1024u + 512 + 1 + 2 + 4 + 8 + 16);
  EXPECT_EQ(resolveCaptionStyle(CaptionDerive, {false, true}), 1024u + 512 + 1 + 2 + 4 + 16);
  EXPECT_EQ(resolveCaptionStyle(CaptionDerive | 32 | 64, {false, false}),
            1024u + 512 + 1 + 2 + 4 + 32 + 64);
  EXPECT_EQ(resolveCaptionStyle(CaptionClose, {true, true}), 512u + 4);
}

TEST(CaptionButtons, RowStandsFromTheRightEdgeInKindOrder) {
  // The main window: derived with both boxes, plus two extra buttons, 900 wide.
  unsigned style = resolveCaptionStyle(CaptionDerive | 32 | 64, {true, true});
  auto places = captionButtonPlaces(style, 900);
  ASSERT_EQ(places.size(), 5u);
  const unsigned kinds[] = {4, 8, 16, 32, 64};
  const int lefts[] = {849, 821, 793, 765, 737};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(places[i].kind, kinds[i]);
    EXPECT_EQ(places[i].rect, (Rect{lefts[i], 7, i == 0 ? 39 : 28, 19}));
  }
  // Without close, the first button takes the right-most place.
  auto onlyMinimise = captionButtonPlaces(CaptionMinimise | CaptionAlways, 400);
  ASSERT_EQ(onlyMinimise.size(), 1u);
  EXPECT_EQ(onlyMinimise[0].rect, (Rect{360, 7, 28, 19}));
}

int totalWait(const EffectPlan& plan) {
  return std::accumulate(plan.frames.begin(), plan.frames.end(), 0,
                         [](int sum, const EffectFrame& f) { return sum + f.waitMs; });
}

TEST(EffectSchedule, OpeningEffectsStepsAndTimings) {
  struct Case {
    int effect;
    int duration;
    EffectMotion motion;
    std::size_t frames;
    int total;
  };
  const Case cases[] = {
      {0, 200, EffectMotion::None, 0, 0},      {1, 200, EffectMotion::Fade, 10, 200},
      {1, 500, EffectMotion::Fade, 10, 500},   {2, 200, EffectMotion::WipeUp, 10, 200},
      {3, 300, EffectMotion::WipeRight, 10, 300}, {4, 200, EffectMotion::WipeLeft, 10, 200},
      {5, 200, EffectMotion::WipeDown, 10, 200}, {7, 200, EffectMotion::Scale, 10, 55},
      {7, 5000, EffectMotion::Scale, 10, 55},  {6, 200, EffectMotion::None, 0, 0},
  };
  for (const Case& c : cases) {
    EffectPlan plan = openingPlan(c.effect, c.duration);
    EXPECT_EQ(plan.motion, c.motion) << c.effect;
    EXPECT_EQ(plan.frames.size(), c.frames) << c.effect;
    EXPECT_EQ(totalWait(plan), c.total) << c.effect;
    if (!plan.frames.empty()) {
      EXPECT_EQ(plan.frames.back().alpha, 255);
      EXPECT_EQ(plan.frames.back().scale, 1.0);
      EXPECT_EQ(plan.frames.back().reveal, 1.0);
    }
  }
  EffectPlan grow = openingPlan(7);
  for (int k = 0; k < 10; ++k) EXPECT_EQ(grow.frames[k].waitMs, 10 - k);
  EXPECT_LT(grow.frames[0].scale, grow.frames[1].scale);
  EXPECT_LT(grow.frames[0].alpha, grow.frames[1].alpha);
}

TEST(EffectSchedule, ClosingEffectsEndWithNothingShown) {
  struct Case {
    int effect;
    EffectMotion motion;
    std::size_t frames;
    int wait;
  };
  const Case cases[] = {{1, EffectMotion::Fade, 15, 10}, {2, EffectMotion::Scale, 20, 10},
                        {7, EffectMotion::Scale, 15, 10}, {0, EffectMotion::WipeUp, 15, 8},
                        {5, EffectMotion::WipeUp, 15, 8}};
  for (const Case& c : cases) {
    EffectPlan plan = closingPlan(c.effect);
    EXPECT_EQ(plan.motion, c.motion) << c.effect;
    ASSERT_EQ(plan.frames.size(), c.frames) << c.effect;
    EXPECT_EQ(plan.frames[0].waitMs, c.wait) << c.effect;
    const EffectFrame& last = plan.frames.back();
    EXPECT_TRUE(last.alpha == 0 || last.reveal == 0.0) << c.effect;
  }
  EXPECT_GT(closingPlan(2).frames[10].scale, 1.0);  // zooms while fading
  EXPECT_LT(closingPlan(7).frames[10].scale, 1.0);  // shrinks towards the centre
}

}  // namespace
}  // namespace tavo
