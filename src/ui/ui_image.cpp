#include "ui/ui_image.h"

#include <algorithm>

namespace tavo {

void UiImage::create(NativeWindow parent, Rect rect, PictureBytes picture) {
  picture_ = decodePicture(picture);
  frame_ = 0;
  frameStart_ = -1;
  place(parent, rect);
  animationChanged();
}

void UiImage::setPicture(PictureBytes picture) {
  picture_ = decodePicture(picture);
  frame_ = 0;
  frameStart_ = -1;
  invalidate();
  animationChanged();
}

void UiImage::paint(Canvas& canvas, Rect) {
  if (picture_) canvas.drawPicture(*picture_, rect(), frame_);
}

bool UiImage::animating() const { return bound() && picture_ && picture_->frameCount() > 1; }

void UiImage::tick(long long nowMs) {
  if (!animating()) return;
  if (frameStart_ < 0) frameStart_ = nowMs;
  // Catch up on frames whose time has passed, but never loop forever on zero delays.
  int steps = 0;
  while (steps < picture_->frameCount()) {
    int delay = std::max(20, picture_->frameDelayMs(frame_));
    if (nowMs - frameStart_ < delay) break;
    frameStart_ += delay;
    frame_ = (frame_ + 1) % picture_->frameCount();
    ++steps;
  }
  // After a long pause (a hidden window) start timing afresh instead of racing to catch up.
  if (nowMs - frameStart_ >= std::max(20, picture_->frameDelayMs(frame_))) frameStart_ = nowMs;
  if (steps) invalidate();
}

}  // namespace tavo
