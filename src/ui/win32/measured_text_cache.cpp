#include "ui/win32/measured_text_cache.h"

#include <algorithm>

namespace tavo::win32 {

std::string measuredTextKey(std::u16string_view text, const FontSpec& font, DisplayScale scale) {
  std::string key;
  for (int v : {font.size, font.style, scale.dpi, static_cast<int>(font.family.size())}) {
    key.append(reinterpret_cast<const char*>(&v), sizeof v);
  }
  key += font.family;
  key.append(reinterpret_cast<const char*>(text.data()), text.size() * sizeof(char16_t));
  return key;
}

std::optional<Size> MeasuredTextCache::find(const std::string& key) {
  auto found = sizes_.find(key);
  if (found == sizes_.end()) return std::nullopt;
  found->second.used = true;
  return found->second.size;
}

void MeasuredTextCache::put(const std::string& key, Size size) {
  insert(key, {size, true, false});
}

void MeasuredTextCache::adopt(const KeptPicture& kept) {
  if (kept.kind != KeptPictureKind::MeasuredLine || kept.key.size() > kMaxKeyBytes) return;
  // A line measured already is one the file holds too: it is not new to it.
  if (auto found = sizes_.find(kept.key); found != sizes_.end()) {
    found->second.taken = true;
    return;
  }
  insert(kept.key, {kept.size, false, true});
}

void MeasuredTextCache::insert(const std::string& key, Entry entry) {
  if (sizes_.size() >= MaxEntries && !sizes_.contains(key)) sizes_.clear();
  sizes_.try_emplace(key, entry);
}

std::vector<KeptPicture> MeasuredTextCache::usedPictures() const {
  std::vector<KeptPicture> out;
  for (const auto& [key, entry] : sizes_) {
    if (out.size() == MaxKept) break;
    if (entry.used) out.push_back({KeptPictureKind::MeasuredLine, key, {}, entry.size, 0, {}});
  }
  return out;
}

bool MeasuredTextCache::madeAnyUsed() const {
  return std::any_of(sizes_.begin(), sizes_.end(),
                     [](const auto& e) { return e.second.used && !e.second.taken; });
}

MeasuredTextCache& measuredTextCache() {
  static MeasuredTextCache cache;
  return cache;
}

}  // namespace tavo::win32
