#include "catalogue/background_change.h"

namespace tavo {

BackgroundChange changeBackground(std::string_view chosenPath, const BackgroundServices& services) {
  if (chosenPath.empty()) return BackgroundChange::Unchanged;
  if (services.tooLarge && services.tooLarge(chosenPath)) return BackgroundChange::TooLarge;
  std::string bytes = services.readFile(chosenPath);
  if (bytes.empty()) return BackgroundChange::Unchanged;
  if (!services.isPicture(bytes)) return BackgroundChange::NotAPicture;
  services.show(std::move(bytes));
  return services.savePath(chosenPath) ? BackgroundChange::Shown : BackgroundChange::ShownNotSaved;
}

}  // namespace tavo
