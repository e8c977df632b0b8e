#include "ui/frame_style.h"

namespace tavo {

FrameLook frameLook(std::uint32_t style, std::uint32_t flatColour) {
  switch (style) {
    case 0: return {FrameKind::None, 0};
    case 1: return {FrameKind::Sunken, 0};
    case 2: return {FrameKind::Raised, 0};
    case 3: return {FrameKind::Flat, flatColour};
    case 4: return {FrameKind::Dashed, 0xFF646464};
    default: return {FrameKind::Flat, style};
  }
}

namespace {

// Two-tone frame: `topLeft` along the top and left edges, `bottomRight` along the others.
void bevel(Canvas& canvas, Rect r, std::uint32_t topLeft, std::uint32_t bottomRight) {
  canvas.fillRect({r.x, r.y, r.width, 1}, topLeft);
  canvas.fillRect({r.x, r.y + 1, 1, r.height - 1}, topLeft);
  canvas.fillRect({r.x + 1, r.bottom() - 1, r.width - 1, 1}, bottomRight);
  canvas.fillRect({r.right() - 1, r.y + 1, 1, r.height - 2}, bottomRight);
}

}  // namespace

void drawFrame(Canvas& canvas, Rect r, FrameLook look) {
  switch (look.kind) {
    case FrameKind::None: return;
    case FrameKind::Sunken: bevel(canvas, r, 0xFF808080, 0xFFFFFFFF); return;
    case FrameKind::Raised: bevel(canvas, r, 0xFFFFFFFF, 0xFF808080); return;
    case FrameKind::Flat: canvas.strokeRect(r, look.colour); return;
    case FrameKind::Dashed: canvas.strokeRect(r, look.colour, LineKind::Dashed); return;
  }
}

}  // namespace tavo
