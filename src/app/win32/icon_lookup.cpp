#include "app/win32/icon_lookup.h"

#include <windows.h>

#include <memory>

#include "icons/icon_load.h"
#include "icons/icon_resolver.h"
#include "icons/win32/icon_picture_scaling.h"
#include "platform/win32/icon_platform.h"

namespace tavo {
namespace {

// Dispatches what is waiting; a quit request is put back for the message loop to end on.
void processPendingMessages() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) {
      PostQuitMessage(static_cast<int>(message.wParam));
      return;
    }
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

int sideOf(const IconPictureSize& size) { return size ? size() : kGridIconPixels; }

struct ResolverWithServices {
  Win32IconPlatform platform;
  IconResolver resolver{platform.services(processPendingMessages)};
  IconPictureScaler scaler;
};

// The platform and the picture scaler that every load of one launcher shares.
struct LoadServices {
  Win32IconPlatform platform;
  IconPictureScaler scaler;
};

}  // namespace

IconLookup makeIconLookup(IconPictureSize size) {
  auto shared = std::make_shared<ResolverWithServices>();
  return [shared, size](std::string_view target) {
    const int pixels = sideOf(size);
    return shared->scaler.sized(shared->resolver.resolve(target, pixels), pixels);
  };
}

IconLoads makeIconLoads(IconPictureSize size) {
  auto shared = std::make_shared<LoadServices>();
  return [shared, size] {
    auto load = std::make_shared<IconLoad>(shared->platform.services(processPendingMessages));
    return IconLookup([shared, load, size](std::string_view target) {
      const int pixels = sideOf(size);
      return shared->scaler.sized(load->resolve(target, pixels), pixels);
    });
  };
}

}  // namespace tavo
