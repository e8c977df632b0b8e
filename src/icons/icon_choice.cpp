#include "icons/icon_choice.h"

#include <algorithm>

namespace tavo {
namespace {

bool isChoosableDepth(std::uint16_t bitCount) {
    return bitCount == 32 || bitCount == 24 || bitCount == 16 || bitCount == 8 || bitCount == 4;
}

// The marks of the 48-pixel walk. Once a 48-pixel 32-bit image is seen the choice is settled
// and later entries change nothing.
struct Marks48 {
    std::size_t best48 = 0;
    std::size_t best32 = 0;
    bool settled = false;

    void see(const IconEntry& entry, std::size_t i) {
        if (settled) return;
        if (entry.width == 48) {
            if (entry.bitCount == 32) {
                best48 = i;
                settled = true;
            } else if (isChoosableDepth(entry.bitCount)) {
                best48 = i;
            }
        } else if (best48 == 0 && entry.width == 32 && isChoosableDepth(entry.bitCount)) {
            best32 = i;
        }
    }

    std::size_t chosen() const {
        if (best48 != 0) return best48;
        if (best32 != 0) return best32;
        return 1;
    }
};

std::size_t choose48(const std::vector<IconEntry>& entries, const std::function<void()>& pause) {
    Marks48 marks;
    for (std::size_t i = 1; i <= entries.size(); ++i) {
        marks.see(entries[i - 1], i);
        if (marks.settled) return i;
        pause();
    }
    return marks.chosen();
}

// One walk serves both rules: an image of exactly the side and 32 bits ends it, since nothing
// later can be nearer.
std::size_t chooseAbove48(const std::vector<IconEntry>& entries, int side,
                          const std::function<void()>& pause) {
    Marks48 marks;
    std::size_t nearest = 0;
    int nearestWidth = 0;
    for (std::size_t i = 1; i <= entries.size(); ++i) {
        const IconEntry& entry = entries[i - 1];
        marks.see(entry, i);
        const int width = entryWidthPixels(entry);
        if (entry.bitCount == 32 && width >= side) {
            if (width == side) return i;
            if (nearest == 0 || width < nearestWidth) {
                nearest = i;
                nearestWidth = width;
            }
        }
        pause();
    }
    return nearest != 0 ? nearest : marks.chosen();
}

}  // namespace

int iconPictureSide(int pixels) {
    return std::clamp(pixels, kGridIconPixels, kLargestIconPixels);
}

int entryWidthPixels(const IconEntry& entry) {
    return entry.width == 0 ? kLargestIconPixels : entry.width;
}

std::size_t chooseIconEntry(const std::vector<IconEntry>& entries, int pixels,
                            const std::function<void()>& pause) {
    const int side = iconPictureSide(pixels);
    if (side == kGridIconPixels) return choose48(entries, pause);
    return chooseAbove48(entries, side, pause);
}

}  // namespace tavo
