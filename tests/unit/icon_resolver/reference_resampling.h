#pragma once
// The resampling filter as the launcher first had it, kept by the tests as the reference the
// faster filter (pixel_resampling.h) is held to: Catmull-Rom over premultiplied colours in
// double precision, every tap weighed pixel by pixel, no rows kept or reused.
#include "icons/pixel_icon_file.h"

namespace tavo::test {

IconPixels referenceResampled(const IconPixels& picture, int width, int height);

// The largest difference of one channel between two pictures of one size; 256 when their
// sizes differ.
int largestDifference(const IconPixels& a, const IconPixels& b);

}  // namespace tavo::test
