#pragma once
// The main window's background picture: "更换背景", and the test of bytes for being a picture
// that start-up shares.
#include <string_view>

#include "ui/toolkit_services.h"

namespace tavo {

struct Launcher;

// Text bytes as the toolkit takes picture bytes.
PictureBytes pictureBytesOf(std::string_view bytes);

// True when the toolkit's decoder makes a picture of the bytes.
bool isPicture(std::string_view bytes);

// "更换背景": a picture chosen in the open-file dialog is shown at once and kept in the settings
// file; a file that is not a picture is refused with a message.
void changeBackgroundPicture(Launcher& l);

}  // namespace tavo
