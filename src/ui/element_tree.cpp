#include "ui/element_tree.h"

#include <algorithm>
#include <map>
#include <utility>

namespace tavo {

namespace {

std::map<NativeWindow, ElementTree*>& registry() {
  static std::map<NativeWindow, ElementTree*> trees;
  return trees;
}

// Beyond this many separate parts the host repaints their bounding rectangle instead.
constexpr std::size_t MaxDirtyParts = 8;

}  // namespace

void registerTree(ElementTree& tree) { registry()[tree.window()] = &tree; }

void unregisterTree(ElementTree& tree) {
  auto found = registry().find(tree.window());
  if (found != registry().end() && found->second == &tree) registry().erase(found);
}

ElementTree* treeOf(NativeWindow window) {
  if (!window) return nullptr;
  auto found = registry().find(window);
  return found == registry().end() ? nullptr : found->second;
}

ElementTree::ElementTree(NativeWindow window) : window_(window) {}

ElementTree::~ElementTree() {
  unregisterTree(*this);
  removeAll();
}

void ElementTree::add(Element& element) {
  if (element.tree_ == this) return;
  if (element.tree_) element.tree_->remove(element);
  element.tree_ = this;
  elements_.push_back(&element);
  invalidate(element.rect());
  if (element.animating() && onAnimationChanged) onAnimationChanged();
}

void ElementTree::remove(Element& element) {
  if (element.tree_ != this) return;
  invalidate(element.rect());
  forget(element);
  element.tree_ = nullptr;
  elements_.erase(std::remove(elements_.begin(), elements_.end(), &element), elements_.end());
}

void ElementTree::removeAll() {
  for (Element* element : elements_) element->tree_ = nullptr;
  elements_.clear();
  hovered_ = leftCapture_ = rightCapture_ = focus_ = nullptr;
}

void ElementTree::forget(Element& element) {
  if (hovered_ == &element) hovered_ = nullptr;
  if (leftCapture_ == &element) leftCapture_ = nullptr;
  if (rightCapture_ == &element) rightCapture_ = nullptr;
  if (focus_ == &element) focus_ = nullptr;
}

Element* ElementTree::elementAt(Point p) const {
  for (auto it = elements_.rbegin(); it != elements_.rend(); ++it) {
    Element* element = *it;
    if (element->visible() && element->takesPointer() && element->rect().contains(p)) return element;
  }
  return nullptr;
}

void ElementTree::updateHover(Point p) {
  Element* target = leftCapture_ ? leftCapture_ : rightCapture_ ? rightCapture_ : elementAt(p);
  if (target != hovered_) {
    Element* old = hovered_;
    hovered_ = target;
    if (old) old->pointerLeft();
  }
}

void ElementTree::updateTooltip(Point p) {
  std::u16string text = hovered_ && hovered_->rect().contains(p) ? hovered_->tooltipAt(p) : u"";
  if (text == tooltip_) return;
  tooltip_ = std::move(text);
  if (onTooltipChanged) onTooltipChanged(tooltip_);
}

void ElementTree::pointerMoved(Point p) {
  updateHover(p);
  if (hovered_) hovered_->pointerMoved(p);
  updateTooltip(p);
}

void ElementTree::pointerLeft() {
  if (leftCapture_ || rightCapture_) return;
  Element* old = hovered_;
  hovered_ = nullptr;
  if (old) old->pointerLeft();
  updateTooltip({-1, -1});
}

// A press is taken where it lands: the pointer may not have moved since the window appeared
// under it (or a touch or pen tapped), so the element under it learns of it first.
bool ElementTree::leftPressed(Point p, bool doubleClick) {
  pointerMoved(p);
  Element* target = elementAt(p);
  if (!target) {
    setFocus(nullptr);
    return false;
  }
  leftCapture_ = target;
  hovered_ = target;
  if (target->focusOnClick()) setFocus(target);
  if (doubleClick) target->leftDoubleClicked(p);
  else target->leftPressed(p);
  return true;
}

void ElementTree::leftReleased(Point p) {
  Element* target = leftCapture_;
  leftCapture_ = nullptr;
  // The release may run a handler that opens a nested loop; the tree's state is settled first.
  if (target) target->leftReleased(p);
}

bool ElementTree::rightPressed(Point p) {
  pointerMoved(p);
  Element* target = elementAt(p);
  if (!target) return false;
  rightCapture_ = target;
  target->rightPressed(p);
  return true;
}

void ElementTree::rightReleased(Point p) {
  Element* target = rightCapture_ ? rightCapture_ : elementAt(p);
  rightCapture_ = nullptr;
  if (target) target->rightReleased(p);
}

void ElementTree::wheelTurned(Point p, int delta) {
  Element* target = elementAt(p);
  if (target) target->wheelTurned(p, delta);
}

void ElementTree::keyPressed(KeyPress key) {
  if (key.key == Key::Tab && !key.control) {
    focusNext(key.shift);
    return;
  }
  if (focus_) focus_->keyPressed(key);
}

void ElementTree::focusNext(bool backwards) {
  std::vector<Element*> order;
  for (Element* e : elements_) {
    if (e->visible() && e->takesFocus()) order.push_back(e);
  }
  if (order.empty()) return;
  auto at = std::find(order.begin(), order.end(), focus_);
  std::size_t index = at == order.end() ? (backwards ? order.size() - 1 : 0)
                      : backwards       ? (at - order.begin() + order.size() - 1) % order.size()
                                        : (at - order.begin() + 1) % order.size();
  setFocus(order[index]);
}

void ElementTree::charTyped(char16_t unit) {
  if (focus_) focus_->charTyped(unit);
}

void ElementTree::setFocus(Element* element) {
  if (element == focus_) return;
  Element* old = focus_;
  focus_ = element;
  if (old) old->focusChanged(false);
  if (element) element->focusChanged(true);
}

void ElementTree::captureLost() {
  leftCapture_ = nullptr;
  rightCapture_ = nullptr;
}

void ElementTree::invalidate(Rect part) {
  if (client_.width > 0 && client_.height > 0) part = intersection(part, {0, 0, client_.width, client_.height});
  if (part.empty()) return;
  ++invalidations_;
  bool wasClean = dirty_.empty();
  // Fold the new part into every part it overlaps, repeatedly, so the parts stay disjoint.
  for (bool merged = true; merged;) {
    merged = false;
    for (auto it = dirty_.begin(); it != dirty_.end(); ++it) {
      if (intersects(*it, part)) {
        part = boundingUnion(*it, part);
        dirty_.erase(it);
        merged = true;
        break;
      }
    }
  }
  dirty_.push_back(part);
  if (dirty_.size() > MaxDirtyParts) {
    Rect all;
    for (Rect r : dirty_) all = boundingUnion(all, r);
    dirty_.assign(1, all);
  }
  if (wasClean && onInvalidate) onInvalidate();
}

void ElementTree::invalidateAll() { invalidate({0, 0, client_.width, client_.height}); }

std::vector<Rect> ElementTree::takeDirty() { return std::exchange(dirty_, {}); }

void ElementTree::paint(Canvas& canvas, Rect clip) const {
  for (Element* element : elements_) {
    if (!element->visible() || element->opacity() == 0) continue;
    Rect area = intersection(clip, element->rect());
    if (area.empty()) continue;
    canvas.setClip(area);
    canvas.setOpacity(element->opacity());
    element->paint(canvas, area);
  }
  canvas.setOpacity(255);
  canvas.setClip(clip);
}

bool ElementTree::animating() const {
  return std::any_of(elements_.begin(), elements_.end(),
                     [](const Element* e) { return e->visible() && e->animating(); });
}

void ElementTree::tick(long long nowMs) {
  // A tick may add or remove elements; walk a copy.
  std::vector<Element*> current = elements_;
  for (Element* element : current) {
    if (std::find(elements_.begin(), elements_.end(), element) == elements_.end()) continue;
    if (element->animating()) element->tick(nowMs);
  }
}

}  // namespace tavo
