#include "ui/ui_panel.h"

namespace tavo {

void UiPanel::create(NativeWindow parent, Rect rect, std::string_view title, PanelLook look) {
  title_.assign(title);
  look_ = std::move(look);
  place(parent, rect);
}

void UiPanel::paint(Canvas& canvas, Rect) {
  Rect r = rect();
  int radius = look_.rounded ? PanelCornerRadius : 0;
  if (look_.background != 0) {
    if (radius) canvas.fillRoundRect(r, radius, look_.background);
    else canvas.fillRect(r, look_.background);
  }
  if (radius) canvas.strokeRoundRect(r, radius, look_.frame);
  else canvas.strokeRect(r, look_.frame);
  if (!title_.wide.empty()) {
    canvas.drawText(title_.wide, {r.x + 8, r.y + 4, r.width - 16, look_.font.size + 6}, look_.font,
                    look_.textColour, {});
  }
}

}  // namespace tavo
