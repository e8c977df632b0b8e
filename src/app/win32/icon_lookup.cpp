#include "app/win32/icon_lookup.h"

#include <windows.h>

#include <chrono>
#include <memory>

#include "catalogue/icon_source_log.h"
#include "catalogue/win32/entry_cache.h"
#include "catalogue/target_root.h"
#include "generated/builtin_pictures.h"
#include "icons/icon_load.h"
#include "icons/icon_resolver.h"
#include "icons/win32/icon_picture_scaling.h"
#include "platform/win32/file_stamps.h"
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

// What nothing was found for: the resolver's last resort, never kept.
bool blank(const IconImage& icon) {
  return icon.size() == DefaultDocumentIcon.size() &&
         std::equal(icon.begin(), icon.end(), DefaultDocumentIcon.begin());
}

// The platform and the picture scaler that every load of one launcher shares, with every file
// the resolver reads noted for the cache.
struct LoadPlatform {
  Win32IconPlatform platform;
  IconPictureScaler scaler;
  IconSourceLog sources{platform.files, fileStampOf};
  IconResolverServices services() {
    return {platform.registry, platform.profiles, platform.environment, sources,
            processPendingMessages};
  }
};

// One load's lookup. Pictures kept from earlier starts are given without a message being
// handled, so the lookup lets messages through itself when a few milliseconds have passed;
// the cache is written once the load ends.
class CachedLoad {
 public:
  CachedLoad(std::shared_ptr<LoadPlatform> platform, EntryCache* cache,
             std::function<void()> beforeLookingUp)
      : platform_(std::move(platform)),
        cache_(cache),
        beforeLookingUp_(std::move(beforeLookingUp)),
        load_(platform_->services()) {}
  CachedLoad(const CachedLoad&) = delete;
  CachedLoad& operator=(const CachedLoad&) = delete;
  ~CachedLoad() {
    if (cache_) cache_->save();
  }

  SharedIcon lookUp(std::string_view target, int pixels) {
    if (!cache_) {
      if (beforeLookingUp_) beforeLookingUp_();
      return shareIcon(platform_->scaler.sized(load_.resolve(target, pixels), pixels));
    }
    letMessagesThrough();
    return cache_->known().picture(target, pixels, fileStampOf, [&] {
      if (beforeLookingUp_) beforeLookingUp_();
      platform_->sources.begin();
      IconImage icon = load_.resolve(target, pixels);
      std::optional<std::vector<IconSource>> sources = platform_->sources.end();
      if (blank(icon)) sources.reset();
      return MadePicture{platform_->scaler.sized(icon, pixels), std::move(sources)};
    });
  }

 private:
  void letMessagesThrough() {
    constexpr auto kSlice = std::chrono::milliseconds(10);
    const auto now = std::chrono::steady_clock::now();
    if (now - lastMessages_ < kSlice) return;
    processPendingMessages();
    lastMessages_ = std::chrono::steady_clock::now();
  }

  std::shared_ptr<LoadPlatform> platform_;
  EntryCache* cache_;
  std::function<void()> beforeLookingUp_;
  IconLoad load_;
  std::chrono::steady_clock::time_point lastMessages_ = std::chrono::steady_clock::now();
};

}  // namespace

IconLookup makeIconLookup(IconPictureSize size) {
  auto shared = std::make_shared<ResolverWithServices>();
  return [shared, size](std::string_view target) {
    const int pixels = sideOf(size);
    return shared->scaler.sized(shared->resolver.resolve(target, pixels), pixels);
  };
}

IconLookup makeMissingTargetIcons(IconLookup iconOf, IconPictureSize size) {
  return [iconOf = std::move(iconOf), size](std::string_view target) {
    if (!isProgramFile(target)) return iconOf(target);
    const int pixels = sideOf(size);
    return iconPictureForSize(IconImage(DefaultProgramIcon.begin(), DefaultProgramIcon.end()),
                              pixels);
  };
}

IconLoads makeIconLoads(IconPictureSize size, EntryCache* cache,
                        std::function<void()> beforeLookingUp) {
  auto platform = std::make_shared<LoadPlatform>();
  return [platform, size, cache, beforeLookingUp] {
    auto load = std::make_shared<CachedLoad>(platform, cache, beforeLookingUp);
    return SharedIconLookup([load, size](std::string_view target) {
      return load->lookUp(target, sideOf(size));
    });
  };
}

}  // namespace tavo
