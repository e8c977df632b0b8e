#include "icons/search_files.h"

#include <algorithm>

#include "icons/file_reads.h"

namespace tavo {

SharedBytes SearchFiles::readHead(std::string_view path, std::size_t maxBytes) {
    if (!lastServes(path, maxBytes)) {
        last_ = files_.readHead(path, maxBytes);
        lastPath_ = path;
        lastLimit_ = maxBytes;
    }
    return {last_.owner, last_.bytes.first(std::min(last_.bytes.size(), maxBytes))};
}

bool SearchFiles::lastServes(std::string_view path, std::size_t maxBytes) const {
    if (lastPath_.empty() || path != lastPath_) return false;
    // Shorter than its limit, the last read holds the whole file.
    bool holds = maxBytes <= lastLimit_ || last_.bytes.size() < lastLimit_;
    bool mayBeMapped = last_.bytes.size() > kFileHeadBytes;
    return holds && (maxBytes > kFileHeadBytes || !mayBeMapped);
}

}  // namespace tavo
