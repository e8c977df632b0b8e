#pragma once
// The real services behind the icon resolver, in one place for the launcher and its tools.
#include <functional>
#include <utility>

#include "icons/icon_search.h"
#include "platform/win32/classes_registry.h"
#include "platform/win32/file_access.h"
#include "platform/win32/process_environment.h"
#include "platform/win32/profile_files.h"

namespace tavo {

struct Win32IconPlatform {
  Win32ClassesRegistry registry;
  Win32ProfileFiles profiles;
  Win32ProcessEnvironment environment;
  Win32FileAccess files;

  // processMessages lets the user-interface thread handle its pending window messages.
  IconResolverServices services(std::function<void()> processMessages) {
    return {registry, profiles, environment, files, std::move(processMessages)};
  }
};

}  // namespace tavo
