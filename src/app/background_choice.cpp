#include "app/background_choice.h"

#include "generated/builtin_pictures.h"

namespace tavo {

std::string chooseBackground(std::string_view backgroundPath, const ReadWholeFile& readWholeFile,
                             const IsPicture& isPicture) {
  if (!backgroundPath.empty()) {
    std::string bytes = readWholeFile(backgroundPath);
    if (!bytes.empty() && isPicture(bytes)) return bytes;
  }
  return std::string(DefaultBackground.begin(), DefaultBackground.end());
}

}  // namespace tavo
