#include "ui/win32/scaled_picture_cache.h"

#include <algorithm>

#include "formats/check_value.h"
#include "ui/win32/kept_bitmap.h"

namespace tavo::win32 {

namespace {

template <typename T>
void append(std::string& key, const T& value) {
  key.append(reinterpret_cast<const char*>(&value), sizeof value);
}

constexpr std::size_t kImageFileKeyBytes = 16;  // check value and length

std::size_t bytesOf(Gdiplus::Bitmap& bitmap) {
  return std::size_t{bitmap.GetWidth()} * bitmap.GetHeight() * 4;
}

}  // namespace

std::string imageFileKey(std::string_view imageFile) {
  std::string key;
  append(key, checkValue(imageFile));
  append(key, static_cast<std::uint64_t>(imageFile.size()));
  return key;
}

std::string scaledPictureKey(std::string_view imageFileKey, int frame, Size size) {
  std::string key(imageFileKey);
  for (int v : {frame, size.width, size.height}) append(key, v);
  return key;
}

std::shared_ptr<Gdiplus::Bitmap> ScaledPictureCache::find(const std::string& key) {
  auto found = index_.find(key);
  if (found == index_.end()) return nullptr;
  entries_.splice(entries_.begin(), entries_, found->second);
  found->second->used = true;
  return found->second->bitmap;
}

void ScaledPictureCache::put(const std::string& key, std::shared_ptr<Gdiplus::Bitmap> bitmap) {
  if (!bitmap || index_.contains(key)) return;
  const std::size_t bytes = bytesOf(*bitmap);
  if (bytes > MaxPictureBytes) return;
  insert({key, std::move(bitmap), bytes, true, false}, true);
}

void ScaledPictureCache::adopt(const KeptPicture& kept) {
  if (kept.kind != KeptPictureKind::ScaledPicture || index_.contains(kept.key)) return;
  OwnedBitmap owned = ownedBitmapOf(kept, MaxPictureBytes);
  if (!owned.bitmap) return;
  // The bitmap and the pixels under it live and die together.
  auto pixels = std::make_shared<std::vector<std::uint32_t>>(std::move(owned.pixels));
  Gdiplus::Bitmap* bitmap = owned.bitmap.release();
  std::shared_ptr<Gdiplus::Bitmap> shared(bitmap, [pixels](Gdiplus::Bitmap* b) { delete b; });
  takenFiles_.insert(kept.key.substr(0, kImageFileKeyBytes));
  // Taken pictures go last: anything drawn in this run is newer.
  insert({kept.key, std::move(shared), pixels->size() * 4, false, true}, false);
}

void ScaledPictureCache::insert(Entry entry, bool first) {
  bytes_ += entry.bytes;
  std::string key = entry.key;
  auto at = first ? entries_.begin() : entries_.end();
  index_.emplace(std::move(key), entries_.insert(at, std::move(entry)));
  trim();
}

// The newest picture stays whatever the bounds: its caller is about to draw it.
void ScaledPictureCache::trim() {
  while (entries_.size() > 1 && (entries_.size() > MaxEntries || bytes_ > MaxBytes)) {
    bytes_ -= entries_.back().bytes;
    index_.erase(entries_.back().key);
    entries_.pop_back();
  }
}

std::vector<KeptPicture> ScaledPictureCache::usedPictures() const {
  std::vector<KeptPicture> out;
  for (const Entry& entry : entries_) {
    if (!entry.used) continue;
    if (auto kept = keptPictureOf(*entry.bitmap, KeptPictureKind::ScaledPicture, entry.key)) {
      out.push_back(std::move(*kept));
    }
  }
  return out;
}

bool ScaledPictureCache::madeAnyUsed() const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [](const Entry& e) { return e.used && !e.taken; });
}

bool ScaledPictureCache::tookPicturesOf(std::string_view imageFileKey) const {
  return takenFiles_.contains(std::string(imageFileKey));
}

void ScaledPictureCache::clear() {
  takenFiles_.clear();
  index_.clear();
  entries_.clear();
  bytes_ = 0;
}

ScaledPictureCache& scaledPictureCache() {
  static ScaledPictureCache cache;
  return cache;
}

}  // namespace tavo::win32
