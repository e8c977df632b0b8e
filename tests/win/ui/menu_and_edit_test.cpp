// Popup menus: their size and place, choosing by mouse and keyboard; the edit boxes' shared
// right-click menu.
#include <gtest/gtest.h>

#include "generated/builtin_pictures.h"
#include "test_window.h"
#include "ui/ui_edit.h"
#include "ui/ui_menu.h"
#include "ui/win32/clipboard.h"

namespace tavo {
namespace {

using namespace test;

// The popup window of the open menu: the topmost tool window of this thread.
HWND openMenuWindow() {
  HWND found = nullptr;
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND window, LPARAM data) -> BOOL {
        if (IsWindowVisible(window) && (GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_TOOLWINDOW) &&
            UiHost::of(window)) {
          *reinterpret_cast<HWND*>(data) = window;
          return FALSE;
        }
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&found));
  return found;
}

// The program's item menu.
void buildItemMenu(UiMenu& menu, std::string& ran) {
  menu.setDefaultHighlight(0xFEC0C0C0);
  const char* texts[] = {"运行程序", "执行刷新", "重命名", "程序目录", "开启编辑模式"};
  for (const char* text : texts) {
    std::string name = text;
    menu.addItem(text, name == "运行程序" ? PictureBytes(MenuIcon) : PictureBytes{},
                 MenuItemKind::Normal, [&ran, name] { ran = name; }, 0xD2000000, 0x64C0C0C0);
  }
}

TEST(Menu, SizeAndPlaceFollowTheLayoutAndTheWorkArea) {
  ensureToolkit();
  UiMenu menu;
  std::string ran;
  buildItemMenu(menu, ran);
  MenuLayout layout = menu.layout();
  EXPECT_EQ(layout.size.height, 5 * 22 + 16);
  RECT seen{};
  afterDelay(30, [&] {
    HWND popup = openMenuWindow();
    ASSERT_NE(popup, nullptr);
    GetWindowRect(popup, &seen);
    PostMessageW(popup, WM_KEYDOWN, VK_ESCAPE, 1);
  });
  RECT work;
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  menu.popUp(nullptr, Point{work.right - 10, work.bottom - 10});
  EXPECT_EQ(seen.right - seen.left, layout.size.width);
  EXPECT_EQ(seen.bottom - seen.top, layout.size.height);
  EXPECT_EQ(seen.right, work.right);   // moved left
  EXPECT_EQ(seen.bottom, work.bottom); // and up
  EXPECT_EQ(ran, "");                  // Escape chooses nothing
}

TEST(Menu, ChoosingAnItemRunsItsHandlerAfterTheMenuIsGone) {
  ensureToolkit();
  UiMenu menu;
  std::string ran;
  buildItemMenu(menu, ran);
  MenuLayout layout = menu.layout();
  bool menuGoneWhenRun = false;
  menu.setItemText(5, "关闭编辑模式");
  EXPECT_EQ(menu.itemText(5), "关闭编辑模式");
  EXPECT_EQ(menu.itemText(6), "");
  afterDelay(30, [&] {
    HWND popup = openMenuWindow();
    ASSERT_NE(popup, nullptr);
    Rect third = layout.items[2];
    leftClick(popup, {third.x + 20, third.y + 10});
  });
  menu.popUp(nullptr, Point{100, 100});
  EXPECT_EQ(ran, "重命名");
  menuGoneWhenRun = openMenuWindow() == nullptr;
  EXPECT_TRUE(menuGoneWhenRun);

  afterDelay(30, [&] {
    HWND popup = openMenuWindow();
    PostMessageW(popup, WM_KEYDOWN, VK_DOWN, 1);
    PostMessageW(popup, WM_KEYDOWN, VK_DOWN, 1);
    PostMessageW(popup, WM_KEYDOWN, VK_RETURN, 1);
  });
  menu.popUp(nullptr, Point{100, 100});
  EXPECT_EQ(ran, "执行刷新");
}

TEST(Menu, AClickOutsideClosesItWithoutAChoice) {
  TestWindow window;
  UiHost host;
  host.bind(window, whiteHost());
  host.show();
  UiMenu menu;
  std::string ran;
  buildItemMenu(menu, ran);
  afterDelay(30, [&] { PostMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(600, 600)); });
  menu.popUp(window, Point{100, 100});
  EXPECT_EQ(ran, "");
}

TEST(Menu, ACheckedItemShowsAMarkBeforeItsText) {
  ensureToolkit();
  UiMenu menu;
  for (const char* text : {"显示主窗口", "开机自动启动", "退出"}) menu.addItem(text);
  menu.setItemChecked(2, true);
  menu.setItemChecked(9, true);  // no such item: nothing happens
  EXPECT_TRUE(menu.itemChecked(2));
  EXPECT_FALSE(menu.itemChecked(1));
  EXPECT_FALSE(menu.itemChecked(9));
  const MenuLayout layout = menu.layout();
  int marked[3] = {};
  afterDelay(30, [&] {
    HWND popup = openMenuWindow();
    ASSERT_NE(popup, nullptr);
    const UiHost* host = UiHost::of(popup);
    ASSERT_NE(host, nullptr);
    for (int i = 0; i < 3; ++i) {
      const Rect r = layout.items[i];
      for (int y = r.y + 2; y < r.y + 20; ++y) {
        for (int x = 6; x < 28; ++x) marked[i] += red(pixelAt(*host, {x, y})) < 128;
      }
    }
    PostMessageW(popup, WM_KEYDOWN, VK_ESCAPE, 1);
  });
  menu.popUp(nullptr, Point{100, 100});
  EXPECT_EQ(marked[0], 0);
  EXPECT_GT(marked[1], 6);
  EXPECT_EQ(marked[2], 0);
}

TEST(EditMenu, TheSharedMenuCutsCopiesPastesAndSelects) {
  TestWindow window;
  UiHost host;
  host.bind(window, whiteHost());
  UiEdit edit;
  edit.create(window, {84, 40, 288, 24}, "C:\\Tools\\app.exe");
  host.show();
  // Select all through the menu (its fifth row), then cut (its first).
  auto chooseRow = [&](int downs) {
    afterDelay(30, [&window, downs] {
      HWND popup = openMenuWindow();
      ASSERT_NE(popup, nullptr);
      for (int i = 0; i < downs; ++i) PostMessageW(popup, WM_KEYDOWN, VK_DOWN, 1);
      PostMessageW(popup, WM_KEYDOWN, VK_RETURN, 1);
      (void)window;
    });
    rightClick(window, {100, 50});
  };
  chooseRow(4);  // the separator is stepped over: 剪切, 复制, 粘贴, 全部选择
  EXPECT_EQ(edit.editText().selectionStart(), 0u);
  EXPECT_EQ(edit.editText().selectionEnd(), edit.editText().text.size());
  chooseRow(1);  // 剪切
  EXPECT_EQ(edit.text(), "");
  EXPECT_EQ(win32::readClipboardText(), u"C:\\Tools\\app.exe");
  chooseRow(3);  // 粘贴
  EXPECT_EQ(edit.text(), "C:\\Tools\\app.exe");
}

}  // namespace
}  // namespace tavo
