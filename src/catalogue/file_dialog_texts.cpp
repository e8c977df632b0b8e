#include "catalogue/file_dialog_texts.h"

#include "text/gbk_scan.h"

namespace tavo {

std::string dialogFilter(std::string_view barSeparated) {
  std::string filter(barSeparated);
  for (char& c : filter) {
    if (c == '|') c = '\0';
  }
  filter.append(2, '\0');
  return filter;
}

std::vector<std::string> chosenPaths(std::string_view buffer) {
  std::vector<std::string_view> pieces;
  while (!buffer.empty() && buffer.front() != '\0') {
    const std::size_t end = buffer.find('\0');
    pieces.push_back(buffer.substr(0, end));
    if (end == std::string_view::npos) break;
    buffer.remove_prefix(end + 1);
  }
  if (pieces.size() <= 1) return {pieces.begin(), pieces.end()};
  // A folder that is a drive's root already ends in a backslash (a whole one, not the second
  // byte of a character).
  std::string folder(pieces.front());
  if (findLastText(folder, "\\") != folder.size() - 1) folder += '\\';
  std::vector<std::string> paths;
  for (std::size_t i = 1; i < pieces.size(); ++i) paths.push_back(folder + std::string(pieces[i]));
  return paths;
}

}  // namespace tavo
