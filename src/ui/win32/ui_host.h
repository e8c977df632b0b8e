#pragma once
// UiHost: takes over a native window and draws its client area itself, with GDI+ into a
// premultiplied surface shown through UpdateLayeredWindow, and hosts the elements placed on it.
#include <windows.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ui/caption_button.h"
#include "ui/caption_buttons.h"
#include "ui/display_scale.h"
#include "ui/element_tree.h"
#include "ui/repaint_pacing.h"
#include "ui/start_pictures_file.h"
#include "ui/toolkit_services.h"
#include "ui/win32/gdiplus_picture.h"
#include "ui/win32/layered_surface.h"

namespace tavo {

// A background layer kept from an earlier start (ui/start_pictures_file.h), given to a host at
// its binding. The host draws from these pixels in place until it lets them go
// (UiHost::ownBackgroundPixels), and holds them meanwhile; one whose caption is not part of the
// layer (no captionKey) it draws its caption over, so such a layer serves one host.
struct KeptLayer {
  std::string key;
  Size size;
  std::uint32_t colour = 0;
  std::shared_ptr<std::uint32_t[]> pixels;  // size.width * size.height premultiplied ARGB
};

// A layer with a copy of a kept picture's pixels; without pixels when the picture has not
// as many as its sides say.
KeptLayer keptLayerOf(const KeptPicture& picture);

struct HostOptions {
  PictureBytes background;                        // empty: no picture
  std::optional<std::uint32_t> backgroundColour;  // default: the picture's average colour
  unsigned captionStyle = CaptionDerive;
  std::optional<int> opacity;                     // default: the window stays opaque
  int backgroundMode = 1;                         // 1: stretched over the client area
  int cornerRadius = 7;
  std::optional<bool> resizable;                  // default: as the native window
  bool draggable = true;
  std::optional<bool> blurBehind;                 // default: on with system major version 6
  HWND backgroundSource = nullptr;                // a window whose host lends its background
  // A background layer kept from an earlier start: drawn instead of decoding and drawing the
  // picture when its key is the one this host would draw (the picture's bytes, colour, size,
  // scale, opacity, mode and corners). The picture is then decoded only when needed.
  const KeptLayer* keptBackground = nullptr;
  // The host keeps a copy of the layer it draws itself, for freshBackgroundLayer().
  bool offersBackgroundLayer = false;
  // What the caption's icon is, for a window whose icon stays that one: with a key, the caption
  // (its icon, and its title, the window's text) is part of the background layer that is kept
  // and offered, and such a layer is taken for the same icon and title only.
  std::string captionKey;
};

// What a host's background looks like, for a message box that takes its owner's look.
struct HostLook {
  std::shared_ptr<win32::GdiplusPicture> picture;
  std::uint32_t colour = 0xFFFFFFFF;
  std::optional<int> opacity;
};

class UiHost {
 public:
  UiHost();
  ~UiHost();
  UiHost(const UiHost&) = delete;
  UiHost& operator=(const UiHost&) = delete;

  // In this order: caption style, system menu, frame styles, background and its colour,
  // caption buttons, layering (the tooltip window is made for the first tip). False when the
  // window is not a window.
  bool bind(HWND window, const HostOptions& options = {});
  void unbind();
  bool bound() const { return window_ != nullptr; }
  HWND window() const { return window_; }
  static UiHost* of(HWND window);
  // The scale the window is shown at: its elements are laid out in 96-dpi pixels, its native
  // window and surface are in the screen's pixels.
  DisplayScale scale() const { return scale_; }
  // Called after the window moved to a screen of another dpi and was laid out again.
  std::function<void(DisplayScale)> onScaleChanged;

  void setBackgroundPicture(PictureBytes picture);
  // Whether a kept background layer of this key was drawn from these picture bytes (which then
  // decoded).
  static bool drawnFrom(std::string_view layerKey, PictureBytes picture);
  // Lets go of the pixels of a kept layer it was bound with: it copies them (with what it drew
  // over them) into memory of its own.
  void ownBackgroundPixels();
  void setDraggable(bool on) { draggable_ = on; }
  bool draggable() const { return draggable_; }
  // Shows the window with an opening effect, then redraws it.
  void show(int effect = 0, int durationMs = 200);
  // Played when the window receives a close request; the window is then hidden.
  void setClosingEffect(int effect) { closingEffect_ = effect; }

  unsigned captionStyle() const { return captionStyle_; }
  bool resizable() const { return resizable_; }
  HostLook look() const { return {backgroundPicture(), backgroundColour_, opacity_}; }
  // The background layer this host last drew itself (rather than took from keptBackground)
  // while it offers its layer, handed over once; none otherwise.
  std::optional<KeptPicture> takeFreshBackgroundLayer() { return std::exchange(freshLayer_, {}); }
  ElementTree& tree() { return *tree_; }
  const win32::LayeredSurface& surface() const { return surface_; }
  HWND tooltipWindow() const { return tooltip_; }
  const std::vector<std::unique_ptr<CaptionButton>>& captionButtons() const { return captionButtons_; }

  // Paints what is waiting now instead of at its time; gives whether anything was. The repaint
  // has RepaintTimeMs for work new to the drawing; what it leaves waits for the next one.
  bool paintPending();
  static constexpr double RepaintTimeMs = 8;
  // Whether a repaint is waiting for its time (a posted request or the frame timer), or a
  // repaint drawn by message waits to be shown.
  bool paintScheduled() const { return paintPosted_ || paintTimerSet_ || presentPosted_; }
  // The window is about to be shown: what changed while it was hidden is drawn at once, with
  // no time limit, so that its first frame is current. The host does this itself when the
  // window is shown, after the window's own procedure has seen the showing.
  void paintBeforeShowing();
  // Repaints the whole client area, all of it at once.
  void paintAll();
  // Draws the parts (96-dpi pixels) into the surface without showing it; gives the bounding
  // rectangle of the surface's pixels it drew. With a time, work new to the drawing waits once
  // it is spent.
  Rect render(const std::vector<Rect>& rects, std::optional<double> timeMs = std::nullopt);
  // How many rectangles and pixels have been repainted since binding (for tests and the
  // benchmark).
  long long paintedRects() const { return paintedRects_; }
  long long paintedPixels() const { return paintedPixels_; }
  // How many times a repaint has been shown on the window (layered updates).
  long long presents() const { return presents_; }
  // Whether the animation timer runs; it runs only while an element animates.
  bool animationTimerRunning() const { return timerRunning_; }
  // Whether an opening or closing effect is playing (it dispatches messages meanwhile).
  bool effectPlaying() const { return effectPlaying_; }

 private:
  static constexpr UINT_PTR AnimationTimer = 0x7A41;
  // Shows the changes gathered since the last repaint, once a display frame has passed.
  static constexpr UINT_PTR RepaintTimer = 0x7A42;
  // Posted to the window when parts of it wait to be repainted (wParam 0), or wait to be
  // shown (PresentStep).
  static UINT repaintMessage();
  static constexpr WPARAM PresentStep = 1;
  static LRESULT CALLBACK subclassProc(HWND, UINT, WPARAM, LPARAM, UINT_PTR, DWORD_PTR);
  LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam, bool& handled);
  // After the user's input was handled: what it changed is shown at once.
  void inputHandled(unsigned long long invalidationsBefore);
  void applyStyles(const HostOptions& options);
  void buildCaptionButtons();
  void renderBackground();
  // The background picture, decoded from its bytes on first use.
  std::shared_ptr<win32::GdiplusPicture> backgroundPicture() const;
  // Takes a new background picture's bytes; the colour is the picture's average unless given.
  void takeBackground(PictureBytes picture, std::optional<std::uint32_t> colour);
  // The picture's check value and length, and the colour: what a layer key starts with.
  static std::string sourceKey(PictureBytes picture, std::optional<std::uint32_t> colour);
  // What the background layer of a surface of this size shows; empty when it cannot be told
  // (a background lent by another host).
  std::string layerKey(Size size) const;
  // Whether the caption is drawn into the background layer it keeps and offers.
  bool captionInLayer() const;
  void paintRects(const std::vector<Rect>& rects, std::optional<double> timeMs = std::nullopt);
  // The repaint a message asks for: drawn now, shown by a message of its own (see there).
  void paintByMessage();
  // Shows what was drawn and not yet shown, with `changed` (surface pixels) besides.
  void presentUnshown(Rect changed = {});
  // Asks for a repaint: at once for input, else at the next display frame.
  void schedulePaint(RepaintCause cause);
  void stopRepaintTimer();
  void updateTimer();
  void onSize();
  // The window moved to a screen of another dpi: the system's suggested place, then layout.
  void onDpiChanged(int dpi, const RECT& suggested);
  Point logicalPoint(LPARAM lParam) const;
  // Surface, caption buttons and background for the window's current size.
  void layOut();
  void onClose();
  void onCaptionButton(unsigned kind);
  void createTooltip();
  void showTooltip(const std::u16string& text);
  LRESULT hitTest(LPARAM lParam);

  HWND window_ = nullptr;
  DisplayScale scale_;
  std::unique_ptr<ElementTree> tree_;
  std::vector<std::unique_ptr<ElementTree>> retiredTrees_;
  win32::LayeredSurface surface_;
  // As many as the surface has pixels; a kept layer's own until ownBackgroundPixels.
  std::shared_ptr<std::uint32_t[]> backgroundPixels_;
  bool backgroundBorrowed_ = false;
  std::string backgroundBytes_;  // the picture's file, decoded when first needed
  std::string backgroundSourceKey_;  // the picture's check value and length, and the colour
  mutable std::shared_ptr<win32::GdiplusPicture> background_;
  mutable bool backgroundDecoded_ = false;
  const KeptLayer* keptLayer_ = nullptr;  // during bind only
  std::string captionKey_;
  bool offersLayer_ = false;
  std::optional<KeptPicture> freshLayer_;
  std::uint32_t backgroundColour_ = 0xFFFFFFFF;
  std::optional<int> opacity_;
  int backgroundMode_ = 1;
  int cornerRadius_ = 7;
  unsigned captionStyle_ = 0;
  bool resizable_ = false;
  bool draggable_ = true;
  std::optional<int> closingEffect_;
  std::vector<std::unique_ptr<CaptionButton>> captionButtons_;
  HWND tooltip_ = nullptr;
  bool paintPosted_ = false;
  bool paintTimerSet_ = false;
  bool presentPosted_ = false;
  Rect unshown_;             // surface pixels drawn and not yet shown
  long long unshownSince_ = 0;  // when their repaint started
  RepaintPacing pacing_;
  bool effectPlaying_ = false;
  bool timerRunning_ = false;
  bool releasingCapture_ = false;
  bool trackingLeave_ = false;
  long long paintedRects_ = 0;
  long long paintedPixels_ = 0;
  long long presents_ = 0;
};

// The average colour of a picture, opaque.
std::uint32_t averageColour(const win32::GdiplusPicture& picture);

}  // namespace tavo
