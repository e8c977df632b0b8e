// The window messages a host handles: pointer, keyboard, input method, repaint requests,
// animation ticks, size changes, hit tests and the close request.
#include <windows.h>
#include <imm.h>
#include <windowsx.h>

#include "platform/win32/window_subclass.h"
#include "ui/win32/key_translation.h"
#include "ui/win32/ui_host.h"

namespace tavo {

namespace {

// Sent to a per-monitor aware window that moved to a screen of another dpi.
constexpr UINT DpiChangedMessage = 0x02E0;

}  // namespace

// The pointer's place in a message, from the screen's pixels into layout pixels.
Point UiHost::logicalPoint(LPARAM lParam) const {
  return scale_.toLogical(Point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
}

LRESULT UiHost::handle(UINT message, WPARAM wParam, LPARAM lParam, bool& handled) {
  HWND window = window_;
  if (message == repaintMessage() && wParam == PresentStep) {
    presentPosted_ = false;
    presentUnshown();
    handled = true;
    return 0;
  }
  if (message == repaintMessage()) {
    paintPosted_ = false;
    if (IsWindowVisible(window)) paintByMessage();
    handled = true;
    return 0;
  }
  switch (message) {
    case WM_MOUSEMOVE:
      if (!trackingLeave_) {
        TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, window, 0};
        trackingLeave_ = TrackMouseEvent(&track) != FALSE;
      }
      tree_->pointerMoved(logicalPoint(lParam));
      return 0;  // and on to the window's own procedure
    case WM_MOUSELEAVE:
      trackingLeave_ = false;
      tree_->pointerLeft();
      return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
      if (!(GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_NOACTIVATE)) SetFocus(window);
      SetCapture(window);
      if (!tree_->leftPressed(logicalPoint(lParam), message == WM_LBUTTONDBLCLK) && draggable_) {
        releasingCapture_ = true;
        ReleaseCapture();
        releasingCapture_ = false;
        SendMessageW(window, WM_NCLBUTTONDOWN, HTCAPTION, lParam);
      }
      return 0;
    }
    case WM_LBUTTONUP:
      // The capture goes before the release runs: its handler may open another window.
      releasingCapture_ = true;
      ReleaseCapture();
      releasingCapture_ = false;
      tree_->leftReleased(logicalPoint(lParam));
      return 0;
    case WM_RBUTTONDOWN:
      tree_->rightPressed(logicalPoint(lParam));
      return 0;
    case WM_RBUTTONUP:
      tree_->rightReleased(logicalPoint(lParam));
      return 0;
    case WM_CAPTURECHANGED:
      if (!releasingCapture_) tree_->captureLost();
      return 0;
    case WM_MOUSEWHEEL: {
      POINT p{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
      ScreenToClient(window, &p);
      tree_->wheelTurned(scale_.toLogical(Point{p.x, p.y}), GET_WHEEL_DELTA_WPARAM(wParam));
      handled = true;
      return 0;
    }
    case WM_SETCURSOR:
      if (LOWORD(lParam) == HTCLIENT) {
        Element* hovered = tree_->hovered();
        bool text = hovered && hovered->pointerShape() == PointerShape::TextBeam;
        // IDC_IBEAM and IDC_ARROW, named by number: the headers give them as narrow texts.
        SetCursor(LoadCursorW(nullptr, MAKEINTRESOURCEW(text ? 32513 : 32512)));
        handled = true;
        return TRUE;
      }
      return 0;
    case WM_KEYDOWN:
      tree_->keyPressed(win32::translateKey(wParam));
      return 0;
    case WM_CHAR:
      tree_->charTyped(static_cast<char16_t>(wParam));
      handled = true;
      return 0;
    case WM_IME_CHAR:
      // Handled here so that the default procedure does not send it again as WM_CHAR.
      tree_->charTyped(static_cast<char16_t>(wParam));
      handled = true;
      return 0;
    case WM_IME_STARTCOMPOSITION:
      if (Element* focus = tree_->focus()) {
        Point caret = scale_.toDevice(Point{focus->inputCaret().x, focus->inputCaret().y});
        if (HIMC context = ImmGetContext(window)) {
          COMPOSITIONFORM form{CFS_POINT, {caret.x, caret.y}, {}};
          ImmSetCompositionWindow(context, &form);
          ImmReleaseContext(window, context);
        }
      }
      return 0;
    case WM_TIMER:
      if (wParam == RepaintTimer) {
        stopRepaintTimer();
        if (IsWindowVisible(window)) paintByMessage();
        handled = true;
      } else if (wParam == AnimationTimer) {
        tree_->tick(static_cast<long long>(GetTickCount64()));
        updateTimer();
        handled = true;
      }
      return 0;
    case WM_WINDOWPOSCHANGING: {
      const auto* place = reinterpret_cast<const WINDOWPOS*>(lParam);
      if (!(place->flags & SWP_SHOWWINDOW) || IsWindowVisible(window)) return 0;
      // The window's own procedure first: what it brings up to date for the showing is drawn
      // in the same frame.
      const LRESULT result = win32::callNextWindowProcedure(window, message, wParam, lParam);
      handled = true;
      if (UiHost::of(window) == this) paintBeforeShowing();
      return result;
    }
    case WM_WINDOWPOSCHANGED: {
      const UINT flags = reinterpret_cast<const WINDOWPOS*>(lParam)->flags;
      if (flags & SWP_HIDEWINDOW) stopRepaintTimer();
      if (flags & (SWP_HIDEWINDOW | SWP_SHOWWINDOW)) updateTimer();
      return 0;
    }
    case WM_NCCALCSIZE:
      // The host draws the whole window: no part of it is left to the system's frame.
      if (wParam) {
        handled = true;
        return 0;
      }
      return 0;
    case WM_NCHITTEST:
      handled = true;
      return hitTest(lParam);
    case WM_SIZE:
      if (wParam != SIZE_MINIMIZED) {
        onSize();
        for (auto& button : captionButtons_) button->setMaximised(wParam == SIZE_MAXIMIZED);
      }
      return 0;
    case WM_SETTEXT: {
      LRESULT result = win32::callNextWindowProcedure(window, message, wParam, lParam);
      if (window_ && (captionStyle_ & CaptionTitle)) {
        renderBackground();
        tree_->invalidate({0, 0, tree_->clientSize().width, 40});
      }
      handled = true;
      return result;
    }
    case WM_PAINT: {
      PAINTSTRUCT paint;
      BeginPaint(window, &paint);
      EndPaint(window, &paint);
      handled = true;
      return 0;
    }
    case WM_ERASEBKGND:
      handled = true;
      return 1;
    case DpiChangedMessage:
      onDpiChanged(HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
      handled = true;
      return 0;
    case WM_CLOSE:
      onClose();
      return 0;  // and on: the window's own procedure decides to destroy it
    default:
      return 0;
  }
}

}  // namespace tavo
