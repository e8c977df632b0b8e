#include "ui/toolkit_services.h"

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

Size measureText(std::u16string_view text, const FontSpec& font) {
  auto& measure = toolkitServices().measureText;
  if (measure) return measure(text, font);
  return {static_cast<int>(text.size()) * font.size / 2, font.size};
}

const Picture* toolkitPicture(ToolkitPicture which) {
  return toolkitServices().pictures[static_cast<int>(which)].get();
}

}  // namespace tavo
