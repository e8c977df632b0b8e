#pragma once
// A decoded picture, as the elements hold it. Decoding is the drawing layer's work; the portable
// code only asks for it through the toolkit's services.
#include "ui/geometry.h"

namespace tavo {

class Picture {
 public:
  virtual ~Picture() = default;
  virtual Size size() const = 0;
  // Frames of an animated picture; 1 for a still one.
  virtual int frameCount() const { return 1; }
  // How long frame i stays, in milliseconds.
  virtual int frameDelayMs(int /*frame*/) const { return 100; }
};

}  // namespace tavo
