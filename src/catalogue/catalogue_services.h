#pragma once
// What the category store needs from outside: the shortcut files on disk, the icon grid on
// screen and the icon of a target. The launcher gives it the real ones; tests give it
// in-memory ones.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tavo {

// Bytes of a single-image icon file, as the icon resolver makes them.
using IconImage = std::string;

// Icon bytes that several holders share without copying: a view into bytes that owner keeps
// alive (a whole cache file read at start-up, or one looked-up icon).
struct SharedIcon {
  std::shared_ptr<const void> owner;
  std::string_view bytes;
};

// Takes the icon over: the view looks at the moved bytes.
inline SharedIcon shareIcon(IconImage icon) {
  auto held = std::make_shared<const IconImage>(std::move(icon));
  return {held, *held};
}

// What a directory listing tells of a file: its size and last-write time (the Windows file
// time, 100-ns steps since 1601). A write time of 0 stands for "not known" and matches nothing:
// no file on a Windows volume was last written in 1601.
struct FileStamp {
  std::uint64_t size = 0;
  std::uint64_t writeTime = 0;
  bool known() const { return writeTime != 0; }
  bool operator==(const FileStamp&) const = default;
};

struct ListedShortcut {
  std::string name;
  FileStamp stamp;
};

class ShortcutFiles {
 public:
  virtual ~ShortcutFiles() = default;
  // Creates the folder when it does not exist; failure shows later as an empty listing.
  virtual void createFolder(std::string_view folder) = 0;
  // Names (without folder) of the files, hidden and system ones included, matching
  // folder + "*.lnk", in the order the file system reports them.
  virtual std::vector<std::string> listShortcuts(std::string_view folder) = 0;
  // The same listing with each file's stamp, as the one directory listing reports it; stamps
  // are unknown where the files cannot tell them.
  virtual std::vector<ListedShortcut> listShortcutFiles(std::string_view folder) {
    std::vector<ListedShortcut> files;
    for (std::string& name : listShortcuts(folder)) files.push_back({std::move(name), {}});
    return files;
  }
  // The shortcut's target path; empty when the file is not a shortcut or cannot be read.
  virtual std::string readTarget(std::string_view shortcutPath) = 0;
  // Writes (or replaces) a shortcut to target with the show command 5. False when it failed.
  virtual bool writeShortcut(std::string_view shortcutPath, std::string_view target) = 0;
  // False when the file could not be deleted (a file already gone counts as deleted).
  virtual bool deleteFile(std::string_view path) = 0;
  // Renames a file; never replaces another file. False when it failed.
  virtual bool moveFile(std::string_view from, std::string_view to) = 0;
  // True when a search for the path finds a file or a folder (wild cards allowed).
  virtual bool exists(std::string_view path) = 0;
};

// One item of a grid made again from its folder: an item the grid had (kept with its picture
// unless a new one is given), or a new one.
struct GridPlace {
  int from = 0;          // the item it was (1-based); 0 for a new item
  std::string caption;   // with a new picture: the caption to show
  IconImage icon;        // a new picture; empty keeps the item's own
  bool missing = false;  // the entry's target is gone: shown dimmed, with a mark
};

// The icon grid as the store sees it; indexes are 1-based.
class EntryGrid {
 public:
  virtual ~EntryGrid() = default;
  virtual void removeAll() = 0;
  virtual void append(std::string_view caption, const IconImage& icon) = 0;
  // The same with bytes the grid may keep as they are instead of copying them.
  virtual void appendShared(std::string_view caption, const SharedIcon& icon) {
    append(caption, IconImage(icon.bytes));
  }
  virtual void change(int index, std::string_view caption, const IconImage& icon) = 0;
  // A new caption; the item keeps its icon.
  virtual void rename(int index, std::string_view caption) = 0;
  virtual void remove(int index) = 0;
  // Shows the item as one whose target is gone, or as an ordinary one again.
  virtual void setMissing(int index, bool missing) = 0;
  // The whole grid in one step, item i from places[i - 1]; the kept items keep their pictures.
  virtual void rearrange(const std::vector<GridPlace>& places) = 0;
};

// The icon of a target path; it may let the user-interface thread handle pending messages.
using IconLookup = std::function<IconImage(std::string_view target)>;

// The icon lookup of a category load, whose bytes may be shared with whoever else holds them.
using SharedIconLookup = std::function<SharedIcon(std::string_view target)>;
// Whether a shortcut's target is there now. A target on a drive that is not there counts as
// missing; an empty target (the shortcut could not be read) is never called missing.
enum class TargetState { Present, Missing };
using TargetCheck = std::function<TargetState(std::string_view target)>;
// The check of one load, made when it starts: it may remember each drive's answer for the load.
using TargetChecks = std::function<TargetCheck()>;

// The icon lookup of one category load: made when the load starts and dropped when it ends, so
// whatever it remembers between the load's entries lives for that load only.
using IconLoads = std::function<SharedIconLookup()>;

}  // namespace tavo
