#pragma once
// UiMessageBox: a modal message box with a fixed set of buttons, drawn by a host of its own.
#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>

#include "ui/message_box_layout.h"
#include "ui/toolkit_services.h"

namespace tavo {

struct MessageBoxOptions {
  HWND owner = nullptr;
  std::string text;                // GBK
  int buttonSet = 0;
  std::string title = "提示：";
  int icon = 0;                    // 0 none, 16 error, 32 question, 48 warning, 64 information, 128
  int firstButton = 1;             // 1-based from the right
  bool centreOnOwner = true;       // else on the work area
  // The look; when none of these is given the owner's host lends its own.
  PictureBytes background;
  std::optional<std::uint32_t> backgroundColour;
  unsigned captionStyle = 2 | 4;   // title text and close button
  std::optional<int> opacity;
  int openingEffect = 0;
  int closingEffect = 0;
  bool beep = false;
};

class UiMessageBox {
 public:
  // Shows the box and returns the code of the button pressed; closing it otherwise gives 1.
  static int show(const MessageBoxOptions& options);
};

// The loop of a modal box: dispatches every message of the thread until `box` is destroyed,
// dropping keyboard and mouse messages meant for other windows.
void runBoxLoop(HWND box);
// Whether the loop drops a message: keyboard or mouse input for a window other than the box
// and its children.
bool dropForBox(HWND box, const MSG& message);

}  // namespace tavo
