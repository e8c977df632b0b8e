#include "ui/element.h"

#include <algorithm>

#include "ui/element_tree.h"

namespace tavo {

Element::~Element() {
  if (tree_) tree_->remove(*this);
}

void Element::place(NativeWindow parent, Rect rect) {
  if (tree_) tree_->remove(*this);
  rect_ = rect;
  if (ElementTree* tree = treeOf(parent)) tree->add(*this);
}

void Element::setRect(Rect rect) {
  invalidate();
  rect_ = rect;
  invalidate();
}

void Element::setOpacity(int alpha) {
  alpha = std::clamp(alpha, 0, 255);
  if (alpha == opacity_) return;
  opacity_ = alpha;
  invalidate();
}

void Element::setVisible(bool visible) {
  if (visible == visible_) return;
  visible_ = visible;
  invalidate();
}

void Element::invalidate() { invalidate(rect_); }

void Element::invalidate(Rect part) {
  if (tree_) tree_->invalidate(part);
}

void Element::animationChanged() {
  if (tree_ && tree_->onAnimationChanged) tree_->onAnimationChanged();
}

}  // namespace tavo
