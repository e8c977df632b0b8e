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

// The registers the passes work in: resampled() above takes the widest the processor has. The
// pictures are the same bit for bit whichever is taken.
enum class VectorWidth { k128, k256 };
IconPixels resampled(const IconPixels& picture, int width, int height, VectorWidth vectors);

}  // namespace tavo
