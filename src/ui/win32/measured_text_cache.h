#pragma once
// The sizes of lines of text as GDI+ measures them (measureTextAt), kept for the next measure of
// the same line and from one start for the next (the start pictures file). Under Wine a grid
// caption takes some 0.1 ms to measure, and the grid measures each caption it paints: 5 ms of a
// page before a window's first frame.
//
// A size is told apart by the text, the font and the display scale. The cache holds at most
// MaxEntries sizes and starts afresh when full; at most MaxKept of the sizes used are written to
// the file.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "ui/canvas.h"
#include "ui/display_scale.h"
#include "ui/start_pictures_file.h"

namespace tavo::win32 {

std::string measuredTextKey(std::u16string_view text, const FontSpec& font, DisplayScale scale);

class MeasuredTextCache {
 public:
  static constexpr std::size_t MaxEntries = 4096;
  static constexpr std::size_t MaxKept = 1024;

  // The size of the key, counted as used; none when the cache has none.
  std::optional<Size> find(const std::string& key);
  // Keeps a size measured in this run, counted as used.
  void put(const std::string& key, Size size);
  // Takes a size kept from an earlier start (a MeasuredLine) unless the cache holds one for its
  // key, which then counts as taken. It counts as unused until found.
  void adopt(const KeptPicture& kept);
  // The sizes used since they were measured or taken, as kept pictures; and whether any of them
  // was measured rather than taken.
  std::vector<KeptPicture> usedPictures() const;
  bool madeAnyUsed() const;
  void clear() { sizes_.clear(); }

 private:
  struct Entry {
    Size size;
    bool used = false;
    bool taken = false;
  };
  std::unordered_map<std::string, Entry> sizes_;
  void insert(const std::string& key, Entry entry);
};

MeasuredTextCache& measuredTextCache();

}  // namespace tavo::win32
