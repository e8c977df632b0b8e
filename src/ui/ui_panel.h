#pragma once
// UiPanel: a frame drawn behind other elements, optionally filled and with rounded corners.
#include <cstdint>
#include <string_view>

#include "ui/element.h"
#include "ui/gbk_text.h"

namespace tavo {

struct PanelLook {
  std::uint32_t textColour = 0xD2000000;
  FontSpec font;
  std::uint32_t background = 0;       // 0: no fill
  std::uint32_t frame = 0x50000000;   // black at alpha 80
  bool rounded = false;
};

inline constexpr int PanelCornerRadius = 6;

class UiPanel : public Element {
 public:
  void create(NativeWindow parent, Rect rect, std::string_view title = {}, PanelLook look = {});
  void paint(Canvas& canvas, Rect area) override;

 private:
  GbkText title_;
  PanelLook look_;
};

}  // namespace tavo
