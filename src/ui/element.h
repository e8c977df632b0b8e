#pragma once
// The base of every element kind: a rectangle on a host's window, an opacity, an event table, and
// the virtual operations through which the host paints it and hands it input.
#include <string>

#include "ui/canvas.h"
#include "ui/event_table.h"
#include "ui/geometry.h"
#include "ui/input.h"

namespace tavo {

class ElementTree;

// A native window as the portable code names it (a window handle converts to it).
using NativeWindow = void*;

// The mouse pointer's look over an element.
enum class PointerShape { Arrow, TextBeam };

class Element {
 public:
  Element() = default;
  Element(const Element&) = delete;
  Element& operator=(const Element&) = delete;
  virtual ~Element();

  // Whether the element was created on a window that a host draws.
  bool bound() const { return tree_ != nullptr; }
  Rect rect() const { return rect_; }
  void setRect(Rect rect);
  int opacity() const { return opacity_; }
  // 0..255, applied when the element is composited onto its host.
  void setOpacity(int alpha);
  void setVisible(bool visible);
  bool visible() const { return visible_; }

  EventTable& events() { return events_; }
  // The left button pressed and released on the element.
  void bindClick(std::function<void()> handler) { events_.bind(ClickEvent, std::move(handler)); }

  // Asks the host to repaint the element, or a part of it given in client coordinates.
  void invalidate();
  void invalidate(Rect part);

  // `area` is the part being repainted (client coordinates, within the element).
  virtual void paint(Canvas& canvas, Rect area) = 0;

  // Input. Points are in client coordinates of the host's window.
  virtual bool takesPointer() const { return false; }
  virtual bool takesFocus() const { return false; }
  // Whether a click gives the element the focus (buttons take it only from the keyboard).
  virtual bool focusOnClick() const { return takesFocus(); }
  virtual void pointerMoved(Point) {}
  virtual void pointerLeft() {}
  virtual void leftPressed(Point) {}
  virtual void leftReleased(Point) {}
  virtual void leftDoubleClicked(Point p) { leftPressed(p); }
  virtual void rightPressed(Point) {}
  virtual void rightReleased(Point) {}
  virtual void wheelTurned(Point, int /*delta*/) {}
  virtual void keyPressed(KeyPress) {}
  virtual void charTyped(char16_t) {}
  virtual void focusChanged(bool /*focused*/) {}
  virtual PointerShape pointerShape() const { return PointerShape::Arrow; }
  // Where text input would go (the caret), for the input method's window; empty for none.
  virtual Rect inputCaret() const { return {}; }
  // The tooltip at a point over the element; empty for none.
  virtual std::u16string tooltipAt(Point) const { return {}; }

  // Animation: while animating() is true the host calls tick() with a clock in milliseconds.
  virtual bool animating() const { return false; }
  virtual void tick(long long /*nowMs*/) {}

 protected:
  // The common part of every kind's create: leaves the window it was on, if any, and joins the
  // host of `parent`. Without a host on that window the element stays unbound and is not drawn.
  void place(NativeWindow parent, Rect rect);
  ElementTree* tree() const { return tree_; }
  // Tells the host that animating() may have become true.
  void animationChanged();

 private:
  friend class ElementTree;
  ElementTree* tree_ = nullptr;
  Rect rect_;
  int opacity_ = 255;
  bool visible_ = true;
  EventTable events_;
};

}  // namespace tavo
