#include "ui/win32/ui_message_box.h"

#include <memory>
#include <vector>

#include "generated/builtin_pictures.h"
#include "text/gb18030.h"
#include "ui/strip_cell_image.h"
#include "ui/text_wrap.h"
#include "ui/ui_button.h"
#include "ui/ui_label.h"
#include "ui/win32/font_cache.h"
#include "ui/win32/gdiplus_canvas.h"
#include "ui/win32/toolkit.h"
#include "ui/win32/ui_host.h"
#include "ui/win32/window_dpi.h"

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

// A rectangle of the screen in layout pixels at the scale the box is made at.
Rect toRect(const RECT& r, DisplayScale scale) {
  Point corner = scale.toLogical(Point{r.left, r.top});
  Size size = scale.toLogical(Size{r.right - r.left, r.bottom - r.top});
  return {corner.x, corner.y, size.width, size.height};
}

// The owner's window when the box is centred on it.
std::optional<Rect> ownerRect(const MessageBoxOptions& options, DisplayScale scale) {
  RECT r;
  if (!options.centreOnOwner || !options.owner || !IsWindow(options.owner) ||
      !GetWindowRect(options.owner, &r)) {
    return std::nullopt;
  }
  return toRect(r, scale);
}

// The work area of the monitor the box goes on: the owner's, else the one under the pointer.
Rect boxWorkArea(const std::optional<Rect>& owner, DisplayScale scale) {
  POINT at{};
  if (owner) {
    Point centre = scale.toDevice(Point{owner->x + owner->width / 2, owner->y + owner->height / 2});
    at = {centre.x, centre.y};
  } else {
    GetCursorPos(&at);
  }
  return toRect(workAreaAt(at), scale);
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
  // The text wraps rather than widening the box past the screen, measured as it is drawn.
  // Laid out and placed in layout pixels; the window is made at this scale.
  const DisplayScale scale = win32::scaleForNewWindow(options.owner);
  const std::optional<Rect> owner = ownerRect(options, scale);
  const Rect work = boxWorkArea(owner, scale);
  const Size largest = largestMessageBox(work);
  const std::u16string text = wrapText(
      gbToUtf16(options.text), widestMessageText(largest, iconCell >= 0),
      [scale](std::u16string_view line) { return win32::measureTextAt(line, FontSpec{}, scale).width; });
  MessageBoxLayout layout = layoutMessageBox(win32::measureTextAt(text, FontSpec{}, scale), iconCell >= 0,
                                             static_cast<int>(buttons.size()), largest);
  const Point at = placeMessageBox(layout.box, owner ? &*owner : nullptr, work);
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
  // GDI+ under Wine stops laying out lines after one that ends less than about half an em
  // from the rectangle's right edge, so the label gets that much room past the text area
  // (inside the box's right margin); a line as wide as the area then keeps those after it.
  Rect textRect = layout.textArea;
  textRect.width += FontSpec{}.size;
  UiLabel label;
  label.create(box, textRect, utf16ToGb(text));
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
