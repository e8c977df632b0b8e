// The toolkit's gallery: every element kind on one host, laid out like the launcher's main
// window, for a person to look at and for the end-to-end screenshot. Not shipped.
//   tavo-ui-gallery [--point N] [--save FILE.png] [--quit-after MS]
// --point moves the pointer onto grid item N (so its highlight shows), --save writes the
// host's surface as a PNG once the window is up, --quit-after closes the window after a time.
#include <windows.h>
#include <gdiplus.h>

#include <cstdint>
#include <cwchar>
#include <memory>
#include <string>
#include <vector>

#include "generated/builtin_pictures.h"
#include "ui/ui_button.h"
#include "ui/ui_edit.h"
#include "ui/ui_icon_list.h"
#include "ui/ui_image.h"
#include "ui/ui_label.h"
#include "ui/ui_menu.h"
#include "ui/ui_panel.h"
#include "ui/win32/program_icons.h"
#include "ui/win32/toolkit.h"
#include "ui/win32/ui_host.h"
#include "ui/win32/ui_message_box.h"

namespace tavo {
namespace {

constexpr wchar_t GalleryTitle[] = L"Tavo 工具箱展示";

struct Gallery {
  UiHost host;
  UiEdit search;
  UiPanel gridFrame, tabFrame;
  UiButton searchButton, boxButton;
  UiButton tabs[4];
  UiLabel title, clock;
  UiImage animated, still;
  UiIconList grid;
  UiMenu itemMenu;
  int editMode = 1;
};

// A 16 x 16 animated GIF of four frames (red, green, blue, yellow), 300 ms each.
std::vector<std::uint8_t> animatedGif() {
  std::vector<std::uint8_t> gif = {'G', 'I', 'F', '8', '9', 'a', 16, 0, 16, 0, 0x81, 0, 0,
                                   0xE0, 0x30, 0x30, 0x30, 0xB0, 0x40, 0x30, 0x60, 0xE0, 0xF0, 0xD0, 0x20};
  for (std::uint8_t index = 0; index < 4; ++index) {
    const std::uint8_t control[] = {0x21, 0xF9, 4, 0, 30, 0, 0, 0};
    gif.insert(gif.end(), std::begin(control), std::end(control));
    const std::uint8_t descriptor[] = {0x2C, 0, 0, 0, 0, 16, 0, 16, 0, 0};
    gif.insert(gif.end(), std::begin(descriptor), std::end(descriptor));
    // 256 pixels of one index with 3-bit codes: clear, then (index, clear) pairs keep the code
    // width at 3, then end.
    std::vector<int> codes{4};
    for (int i = 0; i < 256; ++i) {
      codes.push_back(index);
      codes.push_back(4);
    }
    codes.push_back(5);
    std::vector<std::uint8_t> packed;
    unsigned buffer = 0;
    int bits = 0;
    for (int code : codes) {
      buffer |= unsigned(code) << bits;
      bits += 3;
      while (bits >= 8) {
        packed.push_back(static_cast<std::uint8_t>(buffer));
        buffer >>= 8;
        bits -= 8;
      }
    }
    if (bits) packed.push_back(static_cast<std::uint8_t>(buffer));
    gif.push_back(2);
    for (std::size_t at = 0; at < packed.size(); at += 255) {
      std::size_t length = std::min<std::size_t>(255, packed.size() - at);
      gif.push_back(static_cast<std::uint8_t>(length));
      gif.insert(gif.end(), packed.begin() + at, packed.begin() + at + length);
    }
    gif.push_back(0);
  }
  gif.push_back(0x3B);
  return gif;
}

void build(Gallery& g, HWND window) {
  HostOptions options;
  options.background = DefaultBackground;
  options.captionStyle = CaptionDerive | CaptionExtra32 | CaptionExtra64;
  options.opacity = 220;
  options.resizable = false;
  g.host.bind(window, options);

  g.search.create(window, {18, 115, 750, 24}, "请输入要搜索的内容", {.frameStyle = 3});
  g.search.setOpacity(90);
  g.gridFrame.create(window, {18, 155, 864, 450}, {}, {.rounded = true});
  g.gridFrame.setOpacity(100);
  g.tabFrame.create(window, {18, 40, 572, 50}, "", {.rounded = true});
  g.tabFrame.setOpacity(100);
  g.searchButton.create(window, {780, 115, 100, 24}, 0xD2000000, {}, true);
  g.searchButton.setText("搜索");
  g.searchButton.setStatePicture(ButtonState::Normal, ButtonFace);
  g.searchButton.setStatePicture(ButtonState::Pressed, ButtonFace);
  g.searchButton.setOpacity(200);
  g.title.create(window, {625, 35, 606, 80}, "");
  g.title.setText("Tavo 菜单工具");
  g.title.setFontFamily("禹卫硬笔常规体");
  g.title.setFontSize(40);
  g.title.setOpacity(40);
  g.host.show(7);
  g.host.setClosingEffect(2);

  const char* names[] = {"常用软件", "娱乐游戏", "系统工具", "其他"};
  for (int k = 0; k < 4; ++k) {
    g.tabs[k].create(window, {30 + 141 * k, 50, 126, 32}, 0xD2000000, {}, true);
    g.tabs[k].setText(names[k]);
    g.tabs[k].setStatePicture(ButtonState::Pointed, ButtonFace);
    g.tabs[k].setOpacity(200);
  }
  g.clock.create(window, {730, 608, 160, 20});
  g.clock.setText("2026-12-17 星期四");
  g.animated.create(window, {710, 12, 40, 40}, animatedGif());
  g.still.create(window, {760, 12, 40, 40}, ProgramIcon);
  g.boxButton.create(window, {600, 55, 90, 26}, 0xD2000000, {}, true);
  g.boxButton.setText("消息框");
  g.boxButton.setStatePicture(ButtonState::Normal, ButtonFace);
  g.boxButton.bindClick([window] {
    MessageBoxOptions box;
    box.owner = window;
    box.text = "这是工具箱的消息框。";
    box.buttonSet = 3;
    box.icon = 32;
    box.background = DefaultBackground;
    box.opacity = 220;
    box.openingEffect = 2;
    box.closingEffect = 7;
    UiMessageBox::show(box);
  });

  g.grid.create(window, {18, 155, 864, 450}, {.cell = {80, 80}, .iconGap = 5, .frameStyle = 0});
  g.grid.setIconSize(40);
  g.grid.setHighlightColour(0xDC0088FF);
  g.grid.setEditModeSource([&g] { return g.editMode; });
  g.grid.setDeleteCorner(true);
  for (int i = 1; i <= 40; ++i) {
    bool program = i % 3 != 0;
    std::string caption = program ? "程序 " + std::to_string(i) : "文档" + std::to_string(i) + ".txt";
    g.grid.appendItem(caption, program ? DefaultProgramIcon : DefaultDocumentIcon, i);
  }
  g.itemMenu.setDefaultHighlight(0xFEC0C0C0);
  const char* items[] = {"运行程序", "执行刷新", "重命名", "程序目录", "关闭编辑模式"};
  for (const char* text : items) {
    g.itemMenu.addItem(text, std::string(text) == "运行程序" ? PictureBytes(MenuIcon) : PictureBytes{},
                       MenuItemKind::Normal, {}, 0xD2000000, 0x64C0C0C0);
  }
  g.grid.bindEvents({{}, {}, [](UiIconList& list, int index) { list.deleteItem(index); },
                     [&g](UiIconList&, int) { g.itemMenu.popUp(); }, {}});
}

bool savePng(const win32::LayeredSurface& surface, const wchar_t* path) {
  UINT count = 0, size = 0;
  Gdiplus::GetImageEncodersSize(&count, &size);
  std::vector<std::uint8_t> buffer(size);
  auto* encoders = reinterpret_cast<Gdiplus::ImageCodecInfo*>(buffer.data());
  Gdiplus::GetImageEncoders(count, size, encoders);
  for (UINT i = 0; i < count; ++i) {
    if (std::wcscmp(encoders[i].MimeType, L"image/png") == 0) {
      return surface.bitmap()->Save(path, &encoders[i].Clsid, nullptr) == Gdiplus::Ok;
    }
  }
  return false;
}

}  // namespace
}  // namespace tavo

int wmain(int argc, wchar_t** argv) {
  using namespace tavo;
  int point = 0, quitAfter = 0;
  const wchar_t* save = nullptr;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (std::wcscmp(argv[i], L"--point") == 0) point = _wtoi(argv[i + 1]);
    else if (std::wcscmp(argv[i], L"--save") == 0) save = argv[i + 1];
    else if (std::wcscmp(argv[i], L"--quit-after") == 0) quitAfter = _wtoi(argv[i + 1]);
  }
  if (!initialiseToolkit()) return 1;
  HWND window = CreateWindowExW(0, UiWindowClass, GalleryTitle,
                                WS_POPUP | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX, 50, 50, 900,
                                635, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
  if (!window) return 1;
  auto gallery = std::make_unique<Gallery>();
  win32::setProgramIcons(window);
  build(*gallery, window);
  if (point > 0) {
    Rect cell = gallery->grid.cellRect(point);
    SendMessageW(window, WM_MOUSEMOVE, 0, MAKELPARAM(cell.x + cell.width - 10, cell.y + 10));
  }
  gallery->host.paintPending();
  if (save) savePng(gallery->host.surface(), save);
  if (quitAfter > 0) SetTimer(window, 1, static_cast<UINT>(quitAfter), [](HWND w, UINT, UINT_PTR, DWORD) {
    PostMessageW(w, WM_CLOSE, 0, 0);
  });
  runModalLoop(window);
  return 0;
}
