#include "text/path_text.h"

#include "text/gbk_scan.h"

namespace tavo {

namespace {

// The text after the last backslash, the whole path when it has none.
std::string_view fileNamePart(std::string_view path) {
  const std::size_t slash = findLastText(path, "\\");
  return slash == npos ? path : path.substr(slash + 1);
}

}  // namespace

std::string entryName(std::string_view path) {
  const std::string_view name = fileNamePart(path);
  return std::string(name.substr(0, findLastText(name, ".")));
}

std::string pathExtension(std::string_view path) {
  std::size_t dot = npos;
  for (std::size_t pos = 0; pos < path.size(); pos += unitLength(path, pos)) {
    if (unitLength(path, pos) != 1) continue;
    if (path[pos] == '.') {
      dot = pos;
    } else if (path[pos] == ' ' || path[pos] == '\\') {
      dot = npos;
    }
  }
  return dot == npos ? std::string() : std::string(path.substr(dot));
}

std::string extension(std::string_view path) {
  const std::size_t dot = findLastText(path, ".");
  return dot == npos ? std::string() : std::string(path.substr(dot + 1));
}

}  // namespace tavo
