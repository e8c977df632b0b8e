#include "app/run_directory.h"

#include "text/gbk_scan.h"

namespace tavo {

std::string runDirectoryOf(std::string_view executablePath) {
  const std::size_t slash = findLastText(executablePath, "\\");
  if (slash == npos) return {};
  return std::string(executablePath.substr(0, slash));
}

std::string settingsFilePath(std::string_view runDirectory) {
  return std::string(runDirectory) + "\\PEIZvs1.3.ini";
}

}  // namespace tavo
