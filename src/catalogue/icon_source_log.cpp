#include "catalogue/icon_source_log.h"

#include <algorithm>

namespace tavo {

std::optional<std::vector<IconSource>> IconSourceLog::end() {
  if (frames_.empty()) return std::nullopt;
  Frame frame = std::move(frames_.back());
  frames_.pop_back();
  if (frame.unstamped || frame.sources.empty()) return std::nullopt;
  return std::move(frame.sources);
}

SharedBytes IconSourceLog::readHead(std::string_view path, std::size_t maxBytes) {
  if (frames_.empty()) return files_.readHead(path, maxBytes);
  Frame& frame = frames_.back();
  const bool known = std::any_of(frame.sources.begin(), frame.sources.end(),
                                 [&](const IconSource& s) { return s.path == path; });
  const std::optional<FileStamp> stamp = known ? std::nullopt : stampOf_(path);
  SharedBytes bytes = files_.readHead(path, maxBytes);
  // frame may have moved: a message handled during the read may have begun another lookup.
  if (known || bytes.bytes.empty() || frames_.empty()) return bytes;
  Frame& reader = frames_.back();
  if (stamp && stamp->known()) {
    reader.sources.push_back({std::string(path), *stamp});
  } else {
    reader.unstamped = true;
  }
  return bytes;
}

}  // namespace tavo
