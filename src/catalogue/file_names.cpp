#include "catalogue/file_names.h"

#include "text/gbk_scan.h"

namespace tavo {

bool sameFileName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); i += unitLength(a, i)) {
    const std::size_t n = unitLength(a, i);
    if (n != unitLength(b, i)) return false;
    for (std::size_t j = i; j < i + n; ++j) {
      auto fold = [n](unsigned char c) { return n == 1 && c >= 'a' && c <= 'z' ? c - 32 : c; };
      if (fold(static_cast<unsigned char>(a[j])) != fold(static_cast<unsigned char>(b[j]))) {
        return false;
      }
    }
  }
  return true;
}

std::string_view folderPart(std::string_view path) {
  const std::size_t slash = findLastText(path, "\\");
  return slash == npos ? std::string_view{} : path.substr(0, slash + 1);
}

}  // namespace tavo
