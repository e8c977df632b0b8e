#include "app/win32/background_picture.h"

#include "app/run_directory.h"
#include "app/win32/launcher.h"
#include "app/win32/main_catalogue_view.h"
#include "catalogue/background_change.h"
#include "catalogue/file_dialog_texts.h"
#include "catalogue/settings_file.h"
#include "catalogue/win32/file_dialogs.h"
#include "catalogue/win32/settings_writer.h"
#include "platform/win32/whole_file.h"
#include "platform/win32/wide_text.h"

namespace tavo {
namespace {

// A picture larger than this is not one anybody means as a window's background.
constexpr std::size_t MaxPictureBytes = 64u << 20;

bool largerThanAPicture(std::string_view path) {
  WIN32_FILE_ATTRIBUTE_DATA data{};
  if (!GetFileAttributesExW(toWide(path).c_str(), GetFileExInfoStandard, &data)) return false;
  return (std::uint64_t(data.nFileSizeHigh) << 32 | data.nFileSizeLow) > MaxPictureBytes;
}

}  // namespace

PictureBytes pictureBytesOf(std::string_view bytes) {
  return {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()};
}

bool isPicture(std::string_view bytes) { return decodePicture(pictureBytesOf(bytes)) != nullptr; }

void changeBackgroundPicture(Launcher& l) {
  const FilePicker picker{nullptr, std::string(BackgroundFilter), "",
                          std::string(BackgroundPickerTitle)};
  const std::string chosen = picker.pick();
  const std::string settings = settingsFilePath(l.state.runDirectory);
  BackgroundServices services;
  services.readFile = [](std::string_view path) { return readWholeFile(path, MaxPictureBytes); };
  services.tooLarge = largerThanAPicture;
  services.isPicture = isPicture;
  services.show = [&l](std::string bytes) {
    l.state.backgroundPicture = std::move(bytes);
    l.mainHost.setBackgroundPicture(pictureBytesOf(l.state.backgroundPicture));
  };
  services.savePath = [&l, &settings](std::string_view path) {
    if (!writeIniValue(settings, SettingsSection, BackgroundKey, path)) return false;
    l.state.backgroundPath = path;
    return true;
  };
  switch (changeBackground(chosen, services)) {
    case BackgroundChange::NotAPicture:
      showProgramMessage(l.window, std::string(NotAPictureText) + chosen);
      break;
    case BackgroundChange::TooLarge:
      showProgramMessage(l.window, std::string(PictureTooLargeText) + chosen);
      break;
    case BackgroundChange::ShownNotSaved:
      showProgramMessage(l.window, std::string(BackgroundNotSavedText) + settings);
      break;
    case BackgroundChange::Unchanged:
    case BackgroundChange::Shown:
      break;
  }
}

}  // namespace tavo
