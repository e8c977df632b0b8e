#include "ui/win32/ui_message_box.h"

#include <memory>
#include <vector>

#include "generated/builtin_pictures.h"
#include "text/gb18030.h"
#include "ui/strip_cell_image.h"
#include "ui/ui_button.h"
#include "ui/ui_label.h"
#include "ui/win32/font_cache.h"
#include "ui/win32/toolkit.h"
#include "ui/win32/ui_host.h"

namespace tavo {

namespace {

bool isInput(UINT message) {
  return (message >= WM_KEYFIRST && message <= WM_KEYLAST) ||
         (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST) ||
         (message >= WM_NCMOUSEMOVE && message <= WM_NCXBUTTONDBLCLK);
}

UINT beepOf(int icon) {
  switch (icon) {
    case 16: return MB_ICONHAND;
    case 32: return MB_ICONQUESTION;
    case 48: return MB_ICONEXCLAMATION;
    case 64: return MB_ICONASTERISK;
    default: return MB_OK;
  }
}

bool lookGiven(const MessageBoxOptions& options) {
  return !options.background.empty() || options.backgroundColour || options.opacity;
}

// The box's top-left corner: centred on the owner's window, or on the work area.
POINT boxPlace(const MessageBoxOptions& options, Size box) {
  RECT area;
  if (options.centreOnOwner && options.owner && IsWindow(options.owner)) {
    GetWindowRect(options.owner, &area);
  } else {
    POINT cursor{};
    GetCursorPos(&cursor);
    area = workAreaAt(cursor);
  }
  return {area.left + (area.right - area.left - box.width) / 2,
          area.top + (area.bottom - area.top - box.height) / 2};
}

}  // namespace

bool dropForBox(HWND box, const MSG& message) {
  if (!isInput(message.message)) return false;
  return message.hwnd != box && !IsChild(box, message.hwnd);
}

void runBoxLoop(HWND box) {
  runModalLoop(box, [box](const MSG& message) { return dropForBox(box, message); });
}

int UiMessageBox::show(const MessageBoxOptions& options) {
  std::vector<MessageButton> buttons = messageButtons(options.buttonSet);
  int iconCell = messageIconCell(options.icon);
  MessageBoxLayout layout = layoutMessageBox(measureText(gbToUtf16(options.text), FontSpec{}),
                                             iconCell >= 0, static_cast<int>(buttons.size()));
  POINT at = boxPlace(options, layout.box);
  DialogWindowOptions windowOptions;
  windowOptions.owner = options.owner;
  windowOptions.title = options.title;
  windowOptions.x = at.x;
  windowOptions.y = at.y;
  windowOptions.width = layout.box.width;
  windowOptions.height = layout.box.height;
  windowOptions.style = WS_POPUP | WS_SYSMENU | WS_CLIPCHILDREN;
  HWND box = createDialogWindow(windowOptions);
  if (!box) return MessageClosedCode;

  HostOptions hostOptions;
  hostOptions.captionStyle = options.captionStyle;
  hostOptions.resizable = false;
  UiHost* ownerHost = options.owner ? UiHost::of(options.owner) : nullptr;
  if (lookGiven(options) || !ownerHost) {
    hostOptions.background = options.background;
    hostOptions.backgroundColour = options.backgroundColour;
    hostOptions.opacity = options.opacity;
  } else {
    hostOptions.backgroundSource = options.owner;
    hostOptions.opacity = ownerHost->look().opacity;
  }
  UiHost host;
  host.bind(box, hostOptions);
  host.setClosingEffect(options.closingEffect);

  StripCellImage icon;
  if (iconCell >= 0) {
    icon.create(box, MessageIconRect, toolkitPicture(ToolkitPicture::MessageIcons), iconCell, 5);
  }
  UiLabel label;
  label.create(box, layout.textArea, options.text);
  int result = MessageClosedCode;
  std::vector<std::unique_ptr<UiButton>> buttonElements;
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    auto button = std::make_unique<UiButton>();
    button->create(box, layout.buttons[i]);
    button->setText(buttons[i].text);
    button->setStatePicture(ButtonState::Normal, ButtonFace);
    button->setStatePicture(ButtonState::Pointed, ButtonFace);
    button->setStatePicture(ButtonState::Pressed, ButtonFace);
    int code = buttons[i].code;
    button->bindClick([&result, box, code] {
      result = code;
      PostMessageW(box, WM_CLOSE, 0, 0);
    });
    buttonElements.push_back(std::move(button));
  }
  host.tree().setFocus(
      buttonElements[firstFocusedButton(options.firstButton, static_cast<int>(buttons.size()))].get());

  if (options.beep) MessageBeep(beepOf(options.icon));
  host.show(options.openingEffect);
  SetForegroundWindow(box);
  SetFocus(box);
  // The window class's procedure destroys the box after the host has played its closing
  // effect and hidden it.
  runBoxLoop(box);
  return result;
}

}  // namespace tavo
