#include "resolve_command.h"

#include <windows.h>
#include <shellapi.h>

#include <charconv>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "icons/icon_resolver.h"
#include "icons/win32/icon_picture_scaling.h"
#include "platform/win32/com_ptr.h"
#include "platform/win32/icon_platform.h"
#include "platform/win32/wide_text.h"
#include "text/gb18030.h"

namespace tavo {
namespace {

std::vector<std::string> wideArguments() {
  int count = 0;
  std::unique_ptr<LPWSTR, decltype(&LocalFree)> arguments(
      CommandLineToArgvW(GetCommandLineW(), &count), &LocalFree);
  std::vector<std::string> out;
  for (int i = 0; arguments && i < count; ++i) out.push_back(fromWide(arguments.get()[i]));
  return out;
}

// A picture side of 1 to 4 digits.
std::optional<int> sideArgument(const std::string& text) {
  int value = 0;
  const char* end = text.data() + text.size();
  auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || stop != end || text.size() > 4 || value < 1) return std::nullopt;
  return value;
}

}  // namespace

int resolveCommand() {
  std::vector<std::string> args = wideArguments();
  std::optional<int> pixels = args.size() == 4 ? std::optional(kGridIconPixels)
                              : args.size() == 5 ? sideArgument(args[4])
                                                 : std::nullopt;
  if (!pixels) {
    std::fputs("usage: tavo-res resolve PATH OUT [PIXELS]\n", stderr);
    return 2;
  }
  // The decoder of PNG images is a COM object.
  ComApartment com;
  Win32IconPlatform platform;
  // No window of ours waits for messages here.
  IconResolver resolver(platform.services([] {}));
  IconImage icon = iconPictureForSize(resolver.resolve(args[2], *pixels), *pixels);
  ByteView bytes(reinterpret_cast<const std::uint8_t*>(icon.data()), icon.size());
  if (!platform.files.writeFile(args[3], bytes)) {
    std::fprintf(stderr, "tavo-res: cannot write %s\n", gbToUtf8(args[3]).c_str());
    return 1;
  }
  return 0;
}

}  // namespace tavo
