#include "resolve_command.h"

#include <windows.h>
#include <shellapi.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "icons/icon_resolver.h"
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

}  // namespace

int resolveCommand() {
  std::vector<std::string> args = wideArguments();
  if (args.size() != 4) {
    std::fputs("usage: tavo-res resolve PATH OUT\n", stderr);
    return 2;
  }
  Win32IconPlatform platform;
  // No window of ours waits for messages here.
  IconResolver resolver(platform.services([] {}));
  IconImage icon = resolver.resolve(args[2]);
  ByteView bytes(reinterpret_cast<const std::uint8_t*>(icon.data()), icon.size());
  if (!platform.files.writeFile(args[3], bytes)) {
    std::fprintf(stderr, "tavo-res: cannot write %s\n", gbToUtf8(args[3]).c_str());
    return 1;
  }
  return 0;
}

}  // namespace tavo
