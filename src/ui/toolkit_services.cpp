#include "ui/toolkit_services.h"

#include <utility>

namespace tavo {

ToolkitServices& toolkitServices() {
  static ToolkitServices services;
  return services;
}

std::shared_ptr<Picture> decodePicture(PictureBytes bytes) {
  auto& decode = toolkitServices().decodePicture;
  if (bytes.empty() || !decode) return nullptr;
  return decode(bytes);
}

std::shared_ptr<Picture> decodePicture(SharedPictureBytes bytes) {
  auto& decode = toolkitServices().decodeSharedPicture;
  if (bytes.bytes.empty() || !decode) return decodePicture(bytes.bytes);
  return decode(std::move(bytes));
}

Size measureText(std::u16string_view text, const FontSpec& font) {
  auto& measure = toolkitServices().measureText;
  if (measure) return measure(text, font);
  return {static_cast<int>(text.size()) * font.size / 2, font.size};
}

const Picture* toolkitPicture(ToolkitPicture which) {
  ToolkitServices& services = toolkitServices();
  const int index = static_cast<int>(which);
  if (!services.pictures[index] && !services.pictureSources[index].empty()) {
    services.pictures[index] = decodePicture(std::exchange(services.pictureSources[index], {}));
  }
  return services.pictures[index].get();
}

}  // namespace tavo
