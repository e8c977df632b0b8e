#pragma once
// The frame styles of edit boxes and icon lists: 0 none, 1 sunken, 2 raised, 3 flat one pixel,
// 4 dashed; any other value is the colour of a flat frame.
#include <cstdint>

#include "ui/canvas.h"

namespace tavo {

enum class FrameKind { None, Sunken, Raised, Flat, Dashed };

struct FrameLook {
  FrameKind kind = FrameKind::None;
  std::uint32_t colour = 0;
};

// flatColour is the colour of style 3 (RGB(100,100,100) for edit boxes).
FrameLook frameLook(std::uint32_t style, std::uint32_t flatColour);

void drawFrame(Canvas& canvas, Rect r, FrameLook look);

inline constexpr std::uint32_t FlatFrameColour = 0xFF646464;

}  // namespace tavo
