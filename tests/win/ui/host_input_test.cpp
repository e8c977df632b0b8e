// Synthetic mouse and keyboard messages to a real window drive the elements' events.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "generated/builtin_pictures.h"
#include "test_window.h"
#include "ui/ui_button.h"
#include "ui/ui_edit.h"
#include "ui/ui_icon_list.h"
#include "ui/win32/clipboard.h"

namespace tavo {
namespace {

using namespace test;

TEST(HostInput, ButtonClicksOnlyWhenReleasedOnIt) {
  TestWindow window;
  UiHost host;
  host.bind(window, whiteHost());
  UiButton button;
  button.create(window, {780, 115, 100, 24}, 0xD2000000, {}, true);
  button.setText("搜索");
  int clicks = 0;
  button.bindClick([&] { ++clicks; });
  leftClick(window, {800, 120});
  EXPECT_EQ(clicks, 1);
  mouseMove(window, {800, 120});
  leftDown(window, {800, 120});
  mouseMove(window, {500, 300});
  leftUp(window, {500, 300});
  EXPECT_EQ(clicks, 1);
  key(window, VK_TAB);     // the keyboard reaches the button through the focus
  key(window, VK_RETURN);
  EXPECT_EQ(clicks, 2);
}

TEST(HostInput, IconListEventsFromMessages) {
  TestWindow window;
  UiHost host;
  host.bind(window, whiteHost());
  UiIconList grid;
  grid.create(window, {18, 155, 864, 450}, {.cell = {80, 80}, .iconGap = 5});
  for (int i = 1; i <= 12; ++i) grid.appendItem("item", DefaultProgramIcon, i);
  std::vector<std::string> events;
  auto record = [&](const char* name) {
    return [&events, name](UiIconList&, int index) {
      events.push_back(name + std::to_string(index));
    };
  };
  grid.bindEvents({record("pointed"), record("click"), record("delete"), record("right"),
                   record("elsewhere")});
  auto inCell = [&](int index, int dx = 40, int dy = 40) {
    Rect cell = grid.cellRect(index);
    return Point{cell.x + dx, cell.y + dy};
  };
  leftClick(window, inCell(10));        // the tenth item starts row two
  EXPECT_EQ(grid.cellRect(10).y - grid.rect().y, 100);
  leftClick(window, inCell(3, 75, 5));  // corner off: an ordinary click
  grid.setDeleteCorner(true);
  leftClick(window, inCell(3, 75, 5));
  EXPECT_EQ(host.tree().tooltip(), u"删除");
  rightClick(window, inCell(4));
  rightClick(window, {800, 500});        // the grid's empty space
  mouseMove(window, inCell(5));
  leftDown(window, inCell(5));
  mouseMove(window, inCell(6));
  leftUp(window, inCell(6));             // released outside the pressed item
  EXPECT_EQ(events, (std::vector<std::string>{"pointed10", "click10", "pointed3", "click3", "delete3",
                                              "pointed4", "right4", "elsewhere0", "pointed5", "pointed6"}));
}

HWND tipWindowOf(HWND owner) {
  for (HWND tip = nullptr; (tip = FindWindowExW(nullptr, tip, TOOLTIPS_CLASSW, nullptr));) {
    if (GetWindow(tip, GW_OWNER) == owner) return tip;
  }
  return nullptr;
}

std::wstring tipText(HWND tip, HWND owner) {
  wchar_t text[80] = {};
  TTTOOLINFOW tool{};
  tool.cbSize = sizeof tool;
  tool.hwnd = owner;
  tool.uId = reinterpret_cast<UINT_PTR>(owner);
  tool.lpszText = text;
  SendMessageW(tip, TTM_GETTEXTW, std::size(text), reinterpret_cast<LPARAM>(&tool));
  return text;
}

// The tip window is made with the first tip (the common controls are loaded for it) and goes
// with the host; a host bound to the window after it gets the window's messages.
TEST(HostInput, TheFirstTipMakesTheTipWindowAndItGoesWithTheHost) {
  TestWindow window;
  {
    UiHost host;
    host.bind(window, whiteHost());
    EXPECT_EQ(tipWindowOf(window), nullptr);
    UiIconList grid;
    grid.create(window, {18, 155, 864, 450}, {.cell = {80, 80}, .iconGap = 5});
    for (int i = 1; i <= 4; ++i) grid.appendItem("item", DefaultProgramIcon, i);
    grid.setDeleteCorner(true);
    const Rect cell = grid.cellRect(3);
    leftClick(window, {cell.x + 75, cell.y + 5});
    const HWND tip = tipWindowOf(window);
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tipText(tip, window), L"删除");
    host.unbind();
    EXPECT_FALSE(IsWindow(tip));
  }
  UiHost next;
  next.bind(window, whiteHost());
  UiButton button;
  button.create(window, {780, 115, 100, 24}, 0xD2000000, {}, true);
  int clicks = 0;
  button.bindClick([&] { ++clicks; });
  leftClick(window, {800, 120});
  EXPECT_EQ(clicks, 1);
}

TEST(HostInput, EditTypingSelectionAndClipboard) {
  TestWindow window;
  UiHost host;
  host.bind(window, whiteHost());
  UiEdit edit;
  edit.create(window, {18, 115, 750, 24});
  edit.setText("请输入要搜索的内容");
  leftClick(window, {700, 125});  // after the end of the text: the caret goes to the end
  EXPECT_EQ(host.tree().focus(), &edit);
  typeChar(window, L'1');
  typeChar(window, L'中', WM_IME_CHAR);  // a character from the input method
  EXPECT_EQ(edit.text(), "请输入要搜索的内容1中");
  key(window, VK_HOME);
  {
    HeldKey shift(VK_SHIFT);
    key(window, VK_RIGHT);
    key(window, VK_RIGHT);
    key(window, VK_RIGHT);
  }
  {
    HeldKey control(VK_CONTROL);
    key(window, 'C');
  }
  EXPECT_EQ(win32::readClipboardText(), u"请输入");
  key(window, VK_DELETE);
  key(window, VK_END);
  key(window, VK_BACK);
  EXPECT_EQ(edit.text(), "要搜索的内容1");
  win32::writeClipboardText(u"C:\\Windows\\notepad.exe");
  {
    HeldKey control(VK_CONTROL);
    key(window, 'A');
    key(window, 'V');
  }
  EXPECT_EQ(edit.text(), "C:\\Windows\\notepad.exe");
  {
    HeldKey control(VK_CONTROL);
    key(window, 'A');
    key(window, 'X');
  }
  EXPECT_EQ(edit.text(), "");
  EXPECT_EQ(win32::readClipboardText(), u"C:\\Windows\\notepad.exe");
}

TEST(HostInput, ElementsOfADestroyedWindowAreLeftUnbound) {
  UiButton button;
  {
    TestWindow window;
    UiHost host;
    host.bind(window, whiteHost());
    button.create(window, {0, 0, 10, 10});
    EXPECT_TRUE(button.bound());
  }
  EXPECT_FALSE(button.bound());
}

}  // namespace
}  // namespace tavo
