#include "catalogue/target_root.h"

#include "text/gbk_scan.h"
#include "text/path_text.h"

namespace tavo {
namespace {

bool letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

}  // namespace

TargetRoot targetRoot(std::string_view target) {
  // The long-path forms \\?\C:\... and \\?\UNC\server\share\... name the same roots.
  if (target.substr(0, 8) == "\\\\?\\UNC\\") {
    TargetRoot share = targetRoot("\\\\" + std::string(target.substr(8)));
    if (share.kind == RootKind::Network) share.root = "\\\\?\\UNC\\" + share.root.substr(2);
    return share;
  }
  if (target.substr(0, 4) == "\\\\?\\") {
    TargetRoot drive = targetRoot(target.substr(4));
    if (drive.kind == RootKind::Drive) drive.root = std::string(target.substr(0, 7));
    return drive.kind == RootKind::Drive ? drive : TargetRoot{};
  }
  if (target.size() >= 3 && letter(target[0]) && target[1] == ':' && target[2] == '\\') {
    return {RootKind::Drive, std::string(target.substr(0, 3))};
  }
  if (target.size() < 3 || target.substr(0, 2) != "\\\\" || target[2] == '?' || target[2] == '.') {
    return {};
  }
  // \\server\share\ : the server's name ends at the first backslash, the share's at the next.
  const std::size_t serverEnd = findText(target, "\\", 2);
  if (serverEnd == npos || serverEnd == 2) return {};
  const std::size_t shareEnd = findText(target, "\\", serverEnd + 1);
  if (shareEnd == serverEnd + 1) return {};
  if (shareEnd == npos) return {RootKind::Network, std::string(target) + "\\"};
  return {RootKind::Network, std::string(target.substr(0, shareEnd + 1))};
}

bool isProgramFile(std::string_view target) {
  const std::string dotted = lowerLetters(pathExtension(target));
  return dotted == ".exe" || dotted == ".com" || dotted == ".scr";
}

}  // namespace tavo
