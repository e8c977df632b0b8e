#pragma once
// What earlier starts learnt about the entries (entry_cache_file.h), held for this run: the
// target of each shortcut and the icon pictures of each target, given out only while the files
// they came from are as they were. Stamps are compared for equality, never for order: a clock
// set back, or a program replaced by an older build, changes them all the same.
//
// Memory: the cache file's bytes once (the pictures are views into them) and the records'
// texts; a picture made since is held by the cache and the grid together.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "catalogue/catalogue_services.h"
#include "catalogue/entry_cache_file.h"

namespace tavo {

// A file's stamp as the file system reports it now; none when it cannot be asked.
using StampOf = std::function<std::optional<FileStamp>(std::string_view path)>;

// A picture made by a lookup, with the files it was made from; without them it is not kept
// (nothing was found, or a file could not be stamped), so a later start looks again.
struct MadePicture {
  IconImage picture;
  std::optional<std::vector<IconSource>> sources;
};

class KnownEntries {
 public:
  // The records of a cache file's bytes; none when they are not a sound cache file.
  explicit KnownEntries(std::shared_ptr<const std::string> file);

  // The target kept for the shortcut when the listing's stamp is the one it was read at.
  std::optional<std::string> target(std::string_view shortcut, const FileStamp& listed);
  // A target read from the shortcut at that stamp. An empty target (no shortcut, or one that
  // could not be read) or an unknown stamp is not kept.
  void keepTarget(std::string_view shortcut, const FileStamp& listed, std::string_view target);
  // A folder's listing: kept shortcuts of the folder that it no longer holds drop out.
  void folderListed(std::string_view folder, const std::vector<ListedShortcut>& files);

  // The picture of target at pixels: the kept one when each of its source files has the stamp
  // it was made at (one stamp asked a source); else make()'s, which is kept when it can be.
  SharedIcon picture(std::string_view target, int pixels, const StampOf& stampOf,
                     const std::function<MadePicture()>& make);

  // Whether anything kept changed since the last snapshot.
  bool changed() const { return changed_; }
  // What a cache file is to hold now: the shortcuts, and the pictures of their targets.
  EntryCacheContents snapshot();

 private:
  static std::string pictureKey(std::string_view target, int pixels);
  bool unchanged(const KnownPicture& picture, const StampOf& stampOf) const;

  std::unordered_map<std::string, KnownShortcut> shortcuts_;
  std::unordered_map<std::string, KnownPictureUse> pictures_;
  std::uint64_t thisStart_ = 1;
  bool changed_ = false;
};

}  // namespace tavo
