#include "icons/search_files.h"

#include <algorithm>

namespace tavo {

SharedBytes SearchFiles::readHead(std::string_view path, std::size_t maxBytes) {
    // The last read holds the answer when it asked for as much, or when it found the file
    // shorter than its limit (then it holds the whole file).
    bool whole = last_.bytes.size() < lastLimit_;
    if (lastPath_.empty() || path != lastPath_ || (maxBytes > lastLimit_ && !whole)) {
        last_ = files_.readHead(path, maxBytes);
        lastPath_ = path;
        lastLimit_ = maxBytes;
    }
    return {last_.owner, last_.bytes.first(std::min(last_.bytes.size(), maxBytes))};
}

}  // namespace tavo
