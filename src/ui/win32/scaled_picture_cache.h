#pragma once
// Pictures scaled to the size they are drawn at, shared by every picture decoded from the same
// image file and kept from one start for the next (the start pictures file). GDI+'s high-quality
// scaling of a 48-pixel icon to the 40 pixels the grid draws it at costs 0.2 ms under Wine, some
// 9 ms for a page of the grid before a window's first frame; taken from the file, the pictures
// are copies.
//
// A scaled picture is told apart by the check value and length of the image file, the frame and
// the size (scaledPictureKey). The cache is a least-recently-used list bounded in length and in
// bytes (a 40-pixel picture takes 6.4 KB, a 60-pixel one at 150% 14 KB); a picture above
// MaxPictureBytes is not kept. Pictures handed out stay valid while their holders keep them.
#include <windows.h>
#include <gdiplus.h>

#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "ui/geometry.h"
#include "ui/start_pictures_file.h"

namespace tavo::win32 {

// What tells an image file's pictures apart: its check value and length.
std::string imageFileKey(std::string_view imageFile);
std::string scaledPictureKey(std::string_view imageFileKey, int frame, Size size);

class ScaledPictureCache {
 public:
  static constexpr std::size_t MaxEntries = 512;
  static constexpr std::size_t MaxBytes = std::size_t{16} << 20;
  static constexpr std::size_t MaxPictureBytes = std::size_t{1} << 20;

  // The picture of the key, counted as used; null when the cache has none.
  std::shared_ptr<Gdiplus::Bitmap> find(const std::string& key);
  // Keeps a picture made in this run, counted as used.
  void put(const std::string& key, std::shared_ptr<Gdiplus::Bitmap> bitmap);
  // Takes a picture kept from an earlier start (a ScaledPicture) as the picture of its key,
  // unless the cache holds one already. It counts as unused until found.
  void adopt(const KeptPicture& kept);
  // Whether pictures scaled from the image file were taken from an earlier start: the file
  // decoded then.
  bool tookPicturesOf(std::string_view imageFileKey) const;
  // The pictures used since they were made or taken, most recently used first; and whether
  // any of them was made rather than taken.
  std::vector<KeptPicture> usedPictures() const;
  bool madeAnyUsed() const;
  std::size_t entries() const { return entries_.size(); }
  void clear();

 private:
  struct Entry {
    std::string key;
    std::shared_ptr<Gdiplus::Bitmap> bitmap;
    std::size_t bytes = 0;
    bool used = false;
    bool taken = false;  // from a kept picture
  };
  std::list<Entry> entries_;  // most recently used first
  std::unordered_map<std::string, std::list<Entry>::iterator> index_;
  std::size_t bytes_ = 0;
  std::unordered_set<std::string> takenFiles_;  // image file keys
  void insert(Entry entry, bool first);
  void trim();
};

ScaledPictureCache& scaledPictureCache();

}  // namespace tavo::win32
