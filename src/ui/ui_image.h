#pragma once
// UiImage: a picture stretched over the element's rectangle; an animated picture plays its
// frames while the element is on a host.
#include <memory>

#include "ui/element.h"
#include "ui/toolkit_services.h"

namespace tavo {

class UiImage : public Element {
 public:
  void create(NativeWindow parent, Rect rect, PictureBytes picture);
  void setPicture(PictureBytes picture);
  int frame() const { return frame_; }

  void paint(Canvas& canvas, Rect area) override;
  bool animating() const override;
  void tick(long long nowMs) override;

 private:
  std::shared_ptr<Picture> picture_;
  int frame_ = 0;
  long long frameStart_ = -1;
};

}  // namespace tavo
