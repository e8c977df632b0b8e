#include "icons/icon_choice.h"

namespace tavo {
namespace {

bool isChoosableDepth(std::uint16_t bitCount) {
    return bitCount == 32 || bitCount == 24 || bitCount == 16 || bitCount == 8 || bitCount == 4;
}

}  // namespace

std::size_t chooseIconEntry(const std::vector<IconEntry>& entries,
                            const std::function<void()>& pause) {
    std::size_t best48 = 0;
    std::size_t best32 = 0;
    for (std::size_t i = 1; i <= entries.size(); ++i) {
        const IconEntry& entry = entries[i - 1];
        if (entry.width == 48) {
            if (entry.bitCount == 32) return i;
            if (isChoosableDepth(entry.bitCount)) best48 = i;
        } else if (best48 == 0 && entry.width == 32 && isChoosableDepth(entry.bitCount)) {
            best32 = i;
        }
        pause();
    }
    if (best48 != 0) return best48;
    if (best32 != 0) return best32;
    return 1;
}

}  // namespace tavo
