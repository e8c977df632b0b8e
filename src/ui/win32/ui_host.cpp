#include "ui/win32/ui_host.h"

#include <windows.h>
#include <commctrl.h>
#include <windowsx.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>

#include "formats/check_value.h"

#include "platform/win32/window_subclass.h"
#include "ui/effect_schedule.h"
#include "ui/win32/effect_player.h"
#include "ui/win32/gdiplus_canvas.h"
#include "ui/win32/host_background.h"
#include "ui/win32/key_translation.h"
#include "ui/win32/monotonic_clock.h"
#include "ui/win32/program_icons.h"
#include "ui/win32/toolkit.h"
#include "ui/win32/window_dpi.h"

namespace tavo {

using namespace Gdiplus;

namespace {

constexpr UINT_PTR SubclassId = 0x7A40;
constexpr UINT AnimationIntervalMs = 20;
constexpr int ResizeBorder = 5;

std::map<HWND, UiHost*>& hosts() {
  static std::map<HWND, UiHost*> map;
  return map;
}

long long nowMs() { return static_cast<long long>(win32::monotonicMs()); }

bool isInputMessage(UINT message) {
  return (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST) ||
         (message >= WM_KEYFIRST && message <= WM_KEYLAST) || message == WM_MOUSELEAVE ||
         message == WM_IME_CHAR;
}

Size clientSizeOf(HWND window) {
  RECT r{};
  GetClientRect(window, &r);
  return {r.right - r.left, r.bottom - r.top};
}

}  // namespace

UiHost::UiHost() : tree_(std::make_unique<ElementTree>()) {}

UiHost::~UiHost() { unbind(); }

KeptLayer keptLayerOf(const KeptPicture& picture) {
  KeptLayer layer{picture.key, picture.size, picture.colour, nullptr};
  const std::size_t count = std::size_t(std::max(0, picture.size.width)) *
                            std::size_t(std::max(0, picture.size.height));
  if (count == 0 || picture.pixels.size() != count * 4) return layer;
  layer.pixels.reset(new std::uint32_t[count]);
  std::memcpy(layer.pixels.get(), picture.pixels.data(), count * 4);
  return layer;
}

UiHost* UiHost::of(HWND window) {
  auto found = hosts().find(window);
  return found == hosts().end() ? nullptr : found->second;
}

bool UiHost::bind(HWND window, const HostOptions& options) {
  if (!window || !IsWindow(window)) return false;
  unbind();
  // One host draws a window: a host bound to it before lets it go.
  if (UiHost* previous = of(window)) previous->unbind();
  retiredTrees_.clear();
  window_ = window;
  hosts()[window] = this;
  tree_ = std::make_unique<ElementTree>(window);
  registerTree(*tree_);
  tree_->onInvalidate = [this] { schedulePaint(RepaintCause::Other); };
  tree_->onAnimationChanged = [this] { updateTimer(); };
  tree_->onTooltipChanged = [this](const std::u16string& text) { showTooltip(text); };
  draggable_ = options.draggable;
  scale_ = win32::scaleOfWindow(window);
  opacity_ = options.opacity;
  backgroundMode_ = options.backgroundMode;
  cornerRadius_ = std::max(0, options.cornerRadius);
  closingEffect_.reset();

  LONG style = GetWindowLongW(window, GWL_STYLE);
  captionStyle_ = resolveCaptionStyle(
      options.captionStyle, {(style & WS_MAXIMIZEBOX) != 0, (style & WS_MINIMIZEBOX) != 0});
  resizable_ = options.resizable.value_or((style & WS_THICKFRAME) != 0);
  // The host handles the frame messages from the start, so the style change below already
  // gives the whole window to the client area.
  win32::addWindowProcedure(window, subclassProc, SubclassId, reinterpret_cast<DWORD_PTR>(this));
  applyStyles(options);

  UiHost* source = options.backgroundSource ? of(options.backgroundSource) : nullptr;
  if (source) {
    backgroundBytes_.clear();
    backgroundSourceKey_.clear();
    background_ = source->backgroundPicture();
    backgroundDecoded_ = true;
    backgroundColour_ = source->backgroundColour_;
  } else {
    keptLayer_ = options.keptBackground;
    takeBackground(options.background, options.backgroundColour);
  }
  offersLayer_ = options.offersBackgroundLayer;
  captionKey_ = options.captionKey;
  layOut();
  keptLayer_ = nullptr;
  return true;
}

void UiHost::applyStyles(const HostOptions& options) {
  const LONG made = GetWindowLongW(window_, GWL_STYLE);
  LONG style = made | WS_SYSMENU;
  style &= ~(WS_THICKFRAME | WS_DLGFRAME | WS_BORDER);
  if (resizable_) style |= WS_THICKFRAME;
  // The surface carries per-pixel alpha, so the window is always layered; without an opacity
  // the background is simply drawn opaque.
  const LONG madeEx = GetWindowLongW(window_, GWL_EXSTYLE);
  const LONG styleEx = madeEx | WS_EX_LAYERED;
  RECT client{}, outer{};
  GetClientRect(window_, &client);
  GetWindowRect(window_, &outer);
  const bool allClient = client.right == outer.right - outer.left &&
                         client.bottom == outer.bottom - outer.top;
  // A window made with these styles and no frame (the launcher's main window) is left as it
  // is: the change of frame costs some milliseconds before a first frame under Wine.
  if (style != made || styleEx != madeEx || !allClient) {
    SetWindowLongW(window_, GWL_STYLE, style);
    SetWindowLongW(window_, GWL_EXSTYLE, styleEx);
    SetWindowPos(window_, nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
  }
  if (options.blurBehind.value_or(systemMajorVersion() == 6)) win32::enableBlurBehind(window_);
}

void UiHost::buildCaptionButtons() {
  for (auto& button : captionButtons_) tree_->remove(*button);
  captionButtons_.clear();
  for (const CaptionButtonPlace& place : captionButtonPlaces(captionStyle_, tree_->clientSize().width)) {
    auto button = std::make_unique<CaptionButton>(place.kind, place.rect);
    unsigned kind = place.kind;
    button->bindClick([this, kind] { onCaptionButton(kind); });
    tree_->add(*button);
    captionButtons_.push_back(std::move(button));
  }
}

void UiHost::unbind() {
  if (!window_) return;
  HWND window = window_;
  // The tip window goes first: it takes its hold on the window's messages with it.
  if (tooltip_) DestroyWindow(tooltip_);
  tooltip_ = nullptr;
  win32::removeWindowProcedure(window, subclassProc, SubclassId);
  if (timerRunning_) KillTimer(window, AnimationTimer);
  timerRunning_ = false;
  stopRepaintTimer();
  paintPosted_ = false;
  presentPosted_ = false;
  unshown_ = {};
  hosts().erase(window);
  tree_->removeAll();
  captionButtons_.clear();
  unregisterTree(*tree_);
  // The old tree may be the one dispatching the message that destroyed the window; it is kept
  // until the host is bound again or destroyed. Elements created on this window from now on
  // stay unbound.
  retiredTrees_.push_back(std::move(tree_));
  tree_ = std::make_unique<ElementTree>();
  surface_.resize({});
  backgroundPixels_.reset();
  backgroundBorrowed_ = false;
  freshLayer_.reset();
  window_ = nullptr;
}

void UiHost::setBackgroundPicture(PictureBytes picture) {
  takeBackground(picture, std::nullopt);
  if (!window_) return;
  renderBackground();
  tree_->invalidateAll();
}

void UiHost::takeBackground(PictureBytes picture, std::optional<std::uint32_t> colour) {
  const std::string_view bytes(reinterpret_cast<const char*>(picture.data()), picture.size());
  backgroundBytes_.assign(bytes);
  background_.reset();
  backgroundDecoded_ = false;
  backgroundSourceKey_ = sourceKey(picture, colour);
  // A kept layer of the same picture knows its average colour: nothing is decoded for it.
  if (colour) {
    backgroundColour_ = *colour;
  } else if (keptLayer_ && keptLayer_->key.starts_with(backgroundSourceKey_ + " ")) {
    backgroundColour_ = keptLayer_->colour;
  } else {
    const auto decoded = backgroundPicture();
    backgroundColour_ = decoded ? averageColour(*decoded) : 0xFFFFFFFF;
  }
}

std::string UiHost::sourceKey(PictureBytes picture, std::optional<std::uint32_t> colour) {
  const std::string_view bytes(reinterpret_cast<const char*>(picture.data()), picture.size());
  char key[64];
  std::snprintf(key, sizeof key, "picture %016llx %zu colour ",
                static_cast<unsigned long long>(checkValue(bytes)), bytes.size());
  return key + (colour ? std::to_string(*colour) : std::string("mean"));
}

bool UiHost::drawnFrom(std::string_view layerKey, PictureBytes picture) {
  const std::string source = sourceKey(picture, std::nullopt);
  return !picture.empty() && layerKey.starts_with(source.substr(0, source.find(" colour ") + 1));
}

void UiHost::ownBackgroundPixels() {
  if (!backgroundBorrowed_) return;
  backgroundBorrowed_ = false;
  const Size size = surface_.size();
  const std::size_t count = std::size_t(size.width) * size.height;
  std::shared_ptr<std::uint32_t[]> own(new std::uint32_t[count]);
  std::memcpy(own.get(), backgroundPixels_.get(), count * 4);
  backgroundPixels_ = std::move(own);
}

std::shared_ptr<win32::GdiplusPicture> UiHost::backgroundPicture() const {
  if (!backgroundDecoded_) {
    background_ = win32::GdiplusPicture::decode(
        {reinterpret_cast<const std::uint8_t*>(backgroundBytes_.data()), backgroundBytes_.size()});
    backgroundDecoded_ = true;
  }
  return background_;
}

std::string UiHost::layerKey(Size size) const {
  if (backgroundSourceKey_.empty()) return {};
  char layout[128];
  std::snprintf(layout, sizeof layout, " layer 1 size %dx%d dpi %d opacity %d mode %d corner %d",
                size.width, size.height, scale_.dpi, opacity_.value_or(255), backgroundMode_,
                cornerRadius_);
  if (!captionInLayer()) return backgroundSourceKey_ + layout;
  const std::wstring title = win32::windowText(window_);
  std::string caption = " caption " + std::to_string(captionStyle_) + " " + captionKey_ + " title";
  for (wchar_t unit : title) caption += " " + std::to_string(unsigned(unit));
  return backgroundSourceKey_ + layout + caption;
}

bool UiHost::captionInLayer() const {
  return !captionKey_.empty() && (captionStyle_ & (CaptionIcon | CaptionTitle)) != 0;
}

void UiHost::onSize() {
  Size size = clientSizeOf(window_);
  if (surface_.valid() && size.width == surface_.size().width && size.height == surface_.size().height) return;
  layOut();
}

void UiHost::layOut() {
  Size size = clientSizeOf(window_);
  if (size.width <= 0 || size.height <= 0) return;  // minimised
  tree_->setClientSize(scale_.toLogical(size));
  surface_.resize(size);
  buildCaptionButtons();
  renderBackground();
  tree_->invalidateAll();
}

void UiHost::renderBackground() {
  const Size size = surface_.size();
  const std::size_t count = std::size_t(size.width) * size.height;
  backgroundPixels_.reset();
  backgroundBorrowed_ = false;
  freshLayer_.reset();
  if (count == 0) return;
  const std::string key = layerKey(size);
  const KeptLayer* kept = keptLayer_;
  const bool keptFits = kept && kept->pixels && !key.empty() && kept->key == key &&
                        kept->size.width == size.width && kept->size.height == size.height;
  win32::BackgroundSpec look{nullptr, backgroundColour_, opacity_.value_or(255),
                             backgroundMode_, cornerRadius_, captionStyle_, scale_};
  const bool captionKept = captionInLayer();
  if (keptFits) {
    // Drawn from where the layer lies (a view of the file it was kept in) until the host lets
    // it go: the first frame of a later start copies none of its megabytes.
    backgroundPixels_ = kept->pixels;
    backgroundBorrowed_ = true;
    if (!captionKept) win32::drawCaptionDecor(window_, look, size, backgroundPixels_.get());
    return;
  }
  backgroundPixels_.reset(new std::uint32_t[count]);
  std::fill_n(backgroundPixels_.get(), count, 0u);
  const auto picture = backgroundPicture();
  look.picture = picture.get();
  win32::renderBackgroundLayer(look, size, backgroundPixels_.get());
  if (captionKept) win32::drawCaptionDecor(window_, look, size, backgroundPixels_.get());
  if (offersLayer_ && !key.empty()) {
    freshLayer_ = KeptPicture{KeptPictureKind::BackgroundLayer, key, {}, size, backgroundColour_,
                              std::string(reinterpret_cast<const char*>(backgroundPixels_.get()),
                                          count * 4)};
  }
  if (!captionKept) win32::drawCaptionDecor(window_, look, size, backgroundPixels_.get());
}

// A load appends items while its icon search handles messages: were each change shown at the
// next message, every item would cost a layered update of the whole window. Changes are shown
// at most once a display frame; the user's input is shown at once.
// A hidden window is not drawn at all: its changes wait in the tree until it is about to be
// shown again (paintBeforeShowing).
void UiHost::schedulePaint(RepaintCause cause) {
  if (!window_ || paintPosted_ || !IsWindowVisible(window_)) return;
  if (cause == RepaintCause::Other && paintTimerSet_) return;
  const long long delay = pacing_.delayBeforePaint(nowMs(), cause);
  if (delay > 0) {
    paintTimerSet_ = SetTimer(window_, RepaintTimer, static_cast<UINT>(delay), nullptr) != 0;
    if (paintTimerSet_) return;
  }
  stopRepaintTimer();
  paintPosted_ = PostMessageW(window_, repaintMessage(), 0, 0) != FALSE;
}

void UiHost::stopRepaintTimer() {
  if (paintTimerSet_ && window_) KillTimer(window_, RepaintTimer);
  paintTimerSet_ = false;
}

// Only what the input changed is hurried: a pointer that merely moves over a window in the
// middle of a load does not show the load's changes at every move.
void UiHost::inputHandled(unsigned long long invalidationsBefore) {
  if (!window_ || !tree_->needsPaint() || tree_->invalidations() == invalidationsBefore) return;
  schedulePaint(RepaintCause::Input);
}

bool UiHost::paintPending() {
  if (!window_ || effectPlaying_ || !tree_->needsPaint()) return false;
  stopRepaintTimer();
  paintRects(tree_->takeDirty(), RepaintTimeMs);
  return true;
}

void UiHost::paintBeforeShowing() {
  if (!window_ || effectPlaying_) return;
  if (!tree_->needsPaint()) {
    presentUnshown();
    return;
  }
  stopRepaintTimer();
  paintRects(tree_->takeDirty());
}

void UiHost::paintAll() {
  if (!window_) return;
  tree_->takeDirty();
  paintRects({{0, 0, tree_->clientSize().width, tree_->clientSize().height}});
}

void UiHost::paintRects(const std::vector<Rect>& rects, std::optional<double> timeMs) {
  const long long start = nowMs();
  Rect changed = render(rects, timeMs);
  if (changed.empty() || effectPlaying_) return;
  if (unshown_.empty()) unshownSince_ = start;
  presentUnshown(changed);
}

// Under Wine a layered update costs about the same whatever part of the window changed (some
// 25 ms for the whole window at 150%), and a repaint of new cells draws for up to some 10 ms
// besides: in one message, whatever the window was sent meanwhile waited for both. Shown by a
// message of its own, what came in while drawing is handled in between.
void UiHost::paintByMessage() {
  if (!window_ || effectPlaying_ || !tree_->needsPaint()) return;
  stopRepaintTimer();
  const long long start = nowMs();
  const Rect changed = render(tree_->takeDirty(), RepaintTimeMs);
  if (changed.empty()) return;
  if (unshown_.empty()) unshownSince_ = start;
  unshown_ = boundingUnion(unshown_, changed);
  if (!presentPosted_) {
    presentPosted_ = PostMessageW(window_, repaintMessage(), PresentStep, 0) != FALSE;
  }
  if (!presentPosted_) presentUnshown();
}

void UiHost::presentUnshown(Rect changed) {
  changed = intersection(boundingUnion(unshown_, changed),
                         {0, 0, surface_.size().width, surface_.size().height});
  unshown_ = {};
  // An effect shows the whole surface in its frames.
  if (!window_ || changed.empty() || effectPlaying_) return;
  surface_.present(window_, 255, &changed);
  ++presents_;
  pacing_.painted(unshownSince_, nowMs());
}

Rect UiHost::render(const std::vector<Rect>& rects, std::optional<double> timeMs) {
  if (!surface_.valid() || rects.empty()) return {};
  Rect changed;
  const Rect whole{0, 0, surface_.size().width, surface_.size().height};
  Graphics graphics(surface_.bitmap());
  win32::GdiplusCanvas canvas(graphics, scale_);
  if (timeMs) canvas.limitTime(*timeMs);
  for (Rect part : rects) {
    // Each part is redrawn over the surface pixels it touches, and nothing is drawn past them:
    // a pixel outside holds what was drawn over its background before.
    Rect r = intersection(scale_.coverOnDevice(part), whole);
    if (r.empty()) continue;
    surface_.copyFrom(backgroundPixels_.get(), r);
    canvas.limitTo(r);
    tree_->paint(canvas, scale_.coverInLogical(r));
    changed = boundingUnion(changed, r);
    ++paintedRects_;
    paintedPixels_ += static_cast<long long>(r.width) * r.height;
  }
  graphics.Flush(FlushIntentionSync);
  return changed;
}

void UiHost::updateTimer() {
  if (!window_) return;
  // Nothing moves on a hidden window; it plays on when shown again.
  bool animating = tree_->animating() && IsWindowVisible(window_);
  if (animating && !timerRunning_) {
    timerRunning_ = SetTimer(window_, AnimationTimer, AnimationIntervalMs, nullptr) != 0;
  } else if (!animating && timerRunning_) {
    KillTimer(window_, AnimationTimer);
    timerRunning_ = false;
  }
}

void UiHost::show(int effect, int durationMs) {
  if (!window_) return;
  // Drawn whole but not presented: the first frame, plain or the effect's, presents it.
  tree_->takeDirty();
  render({{0, 0, tree_->clientSize().width, tree_->clientSize().height}});
  EffectPlan plan = openingPlan(effect, durationMs);
  if (plan.frames.empty()) {
    surface_.present(window_);
    ShowWindow(window_, SW_SHOW);
  } else {
    effectPlaying_ = true;
    HWND window = window_;
    win32::playEffect(window, surface_, plan, [window] { ShowWindow(window, SW_SHOW); });
    effectPlaying_ = false;
    if (!window_) return;  // destroyed while the effect dispatched messages
  }
  // The effect's last frame showed the whole picture; what changed meanwhile is redrawn now.
  if (tree_->needsPaint()) paintRects(tree_->takeDirty());
}

void UiHost::onDpiChanged(int dpi, const RECT& suggested) {
  scale_ = scaleOfDpi(dpi);
  // The caption shows the window's small icon: it is made for the new scale before the
  // background is drawn again. (A big icon of 48 layout pixels serves every window kind here.)
  win32::setProgramIcons(window_, 48, scale_);
  SetWindowPos(window_, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
               suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
  if (!window_) return;
  // Laid out again even when the window's size in pixels stayed: its layout pixels did not.
  layOut();
  if (tooltip_) SendMessageW(tooltip_, TTM_SETMAXTIPWIDTH, 0, scale_.toDevice(400));
  if (onScaleChanged) onScaleChanged(scale_);
}

void UiHost::onClose() {
  if (closingEffect_ && IsWindowVisible(window_)) {
    paintPending();
    effectPlaying_ = true;
    win32::playEffect(window_, surface_, closingPlan(*closingEffect_));
    effectPlaying_ = false;
    if (!window_) return;
  }
  ShowWindow(window_, SW_HIDE);
  // Should the window be shown again instead of destroyed, it shows its picture, not the
  // effect's last frame.
  surface_.present(window_);
}

void UiHost::onCaptionButton(unsigned kind) {
  switch (kind) {
    case CaptionClose: PostMessageW(window_, WM_CLOSE, 0, 0); break;
    case CaptionMaximise:
      SendMessageW(window_, WM_SYSCOMMAND, IsZoomed(window_) ? SC_RESTORE : SC_MAXIMIZE, 0);
      break;
    case CaptionMinimise: SendMessageW(window_, WM_SYSCOMMAND, SC_MINIMIZE, 0); break;
    default: break;  // the further buttons have no built-in action
  }
}

void UiHost::createTooltip() {
  // The common controls are loaded for the first tip: nothing else of theirs is used, and a
  // start does not wait for their loading.
  static const bool controls = [] {
    INITCOMMONCONTROLSEX wanted{sizeof wanted, ICC_WIN95_CLASSES};
    return InitCommonControlsEx(&wanted) != FALSE;
  }();
  if (!controls) return;
  tooltip_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                             WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP, CW_USEDEFAULT, CW_USEDEFAULT,
                             CW_USEDEFAULT, CW_USEDEFAULT, window_, nullptr, nullptr, nullptr);
  if (!tooltip_) return;
  TTTOOLINFOW tool{};
  tool.cbSize = sizeof tool;
  tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
  tool.hwnd = window_;
  tool.uId = reinterpret_cast<UINT_PTR>(window_);
  tool.lpszText = const_cast<wchar_t*>(L"");
  SendMessageW(tooltip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
  SendMessageW(tooltip_, TTM_SETMAXTIPWIDTH, 0, scale_.toDevice(400));
  SendMessageW(tooltip_, TTM_ACTIVATE, FALSE, 0);
}

// The tooltip window is made for the first tip: a start does not wait for it.
void UiHost::showTooltip(const std::u16string& text) {
  if (!tooltip_ && !text.empty()) createTooltip();
  if (!tooltip_) return;
  std::wstring wide(text.begin(), text.end());
  TTTOOLINFOW tool{};
  tool.cbSize = sizeof tool;
  tool.hwnd = window_;
  tool.uId = reinterpret_cast<UINT_PTR>(window_);
  tool.lpszText = wide.data();
  SendMessageW(tooltip_, TTM_POP, 0, 0);
  SendMessageW(tooltip_, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
  SendMessageW(tooltip_, TTM_ACTIVATE, text.empty() ? FALSE : TRUE, 0);
}

LRESULT UiHost::hitTest(LPARAM lParam) {
  POINT p{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
  ScreenToClient(window_, &p);
  Size size = clientSizeOf(window_);
  if (!resizable_ || IsZoomed(window_)) return HTCLIENT;
  const int border = scale_.toDevice(ResizeBorder);
  bool left = p.x < border, right = p.x >= size.width - border;
  bool top = p.y < border, bottom = p.y >= size.height - border;
  if (top && left) return HTTOPLEFT;
  if (top && right) return HTTOPRIGHT;
  if (bottom && left) return HTBOTTOMLEFT;
  if (bottom && right) return HTBOTTOMRIGHT;
  if (left) return HTLEFT;
  if (right) return HTRIGHT;
  if (top) return HTTOP;
  if (bottom) return HTBOTTOM;
  return HTCLIENT;
}

LRESULT CALLBACK UiHost::subclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                      UINT_PTR, DWORD_PTR data) {
  auto* host = reinterpret_cast<UiHost*>(data);
  if (message == WM_NCDESTROY) {
    host->unbind();
    return win32::callNextWindowProcedure(window, message, wParam, lParam);
  }
  bool handled = false;
  const unsigned long long invalidations = host->tree().invalidations();
  LRESULT result = host->handle(message, wParam, lParam, handled);
  // The input's handler may have closed the window and let its host go.
  if (isInputMessage(message) && UiHost::of(window) == host) host->inputHandled(invalidations);
  if (handled) return result;
  return win32::callNextWindowProcedure(window, message, wParam, lParam);
}

}  // namespace tavo

namespace tavo {

UINT UiHost::repaintMessage() {
  static UINT message = RegisterWindowMessageW(L"TavoUiRepaint");
  return message;
}

}  // namespace tavo
