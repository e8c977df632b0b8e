#pragma once
// The elements of one host and the state that routes input to them: the element under the
// pointer, the one that holds the pointer while a button is down, and the one with the keyboard
// focus. It also gathers the parts of the window that need repainting.
#include <functional>
#include <string>
#include <vector>

#include "ui/element.h"

namespace tavo {

class ElementTree {
 public:
  explicit ElementTree(NativeWindow window = nullptr);
  ~ElementTree();
  ElementTree(const ElementTree&) = delete;
  ElementTree& operator=(const ElementTree&) = delete;

  NativeWindow window() const { return window_; }
  void setClientSize(Size size) { client_ = size; }
  Size clientSize() const { return client_; }

  // Elements are painted and hit in the order they joined: later ones lie on top.
  void add(Element& element);
  void remove(Element& element);
  void removeAll();
  const std::vector<Element*>& elements() const { return elements_; }

  // The topmost visible element at p that takes the pointer.
  Element* elementAt(Point p) const;

  void pointerMoved(Point p);
  void pointerLeft();
  // False when no element takes the press (the host may then drag the window).
  bool leftPressed(Point p, bool doubleClick = false);
  void leftReleased(Point p);
  bool rightPressed(Point p);
  void rightReleased(Point p);
  void wheelTurned(Point p, int delta);
  void keyPressed(KeyPress key);
  void charTyped(char16_t unit);
  void setFocus(Element* element);
  // Moves the focus to the next (or previous) element that takes it, in creation order.
  void focusNext(bool backwards = false);
  Element* focus() const { return focus_; }
  Element* hovered() const { return hovered_; }
  // The window lost the pointer capture: any held press ends without a click.
  void captureLost();

  // Repainting. Parts are kept apart as long as they do not overlap, so that two distant cells
  // are repainted as two small rectangles rather than one that holds both.
  void invalidate(Rect part);
  void invalidateAll();
  bool needsPaint() const { return !dirty_.empty(); }
  // How many parts have been asked to be repainted so far: the host tells by it whether the
  // handling of a message changed anything.
  unsigned long long invalidations() const { return invalidations_; }
  std::vector<Rect> takeDirty();
  // Paints the visible elements that meet `clip` (client coordinates).
  void paint(Canvas& canvas, Rect clip) const;

  bool animating() const;
  void tick(long long nowMs);

  const std::u16string& tooltip() const { return tooltip_; }

  // Hooks of the host.
  std::function<void()> onInvalidate;
  std::function<void()> onAnimationChanged;
  std::function<void(const std::u16string&)> onTooltipChanged;

 private:
  friend class Element;
  void forget(Element& element);
  void updateHover(Point p);
  void updateTooltip(Point p);

  NativeWindow window_;
  Size client_;
  std::vector<Element*> elements_;
  Element* hovered_ = nullptr;
  Element* leftCapture_ = nullptr;
  Element* rightCapture_ = nullptr;
  Element* focus_ = nullptr;
  std::vector<Rect> dirty_;
  unsigned long long invalidations_ = 0;
  std::u16string tooltip_;
};

// The trees of the windows that hosts draw, found by window.
void registerTree(ElementTree& tree);
void unregisterTree(ElementTree& tree);
ElementTree* treeOf(NativeWindow window);

}  // namespace tavo
