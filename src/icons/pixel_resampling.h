#pragma once
// Resampling a picture to another size with a high-quality filter: Catmull-Rom bicubic, widened
// by the ratio when the picture shrinks so that every source pixel counts (no aliasing), over
// colours multiplied by their alpha so that transparent pixels lend no colour to the edges.
#include "icons/pixel_icon_file.h"

namespace tavo {

// The picture resampled to width × height. Pixels beyond the picture's edges are left out and
// the weights of the rest made whole again, so a plain picture stays plain up to its border.
// Empty pixels when either picture has no pixels.
IconPixels resampled(const IconPixels& picture, int width, int height);

}  // namespace tavo
