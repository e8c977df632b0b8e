#pragma once
// The launcher's start pictures on disk (ui/start_pictures_file.h): TavoStart.cache in the
// folder of the program's own files (own_files_folder.h), beside the icon cache. Read as the
// main window is set up, so that its first frame takes the background layer and the grid's
// glowing captions from the file instead of drawing them; written after the first category's
// load when that frame drew anything the file did not hold, and only then.
//
// The file is written whole through a temporary file and a swap (file_swap.h), on a thread of
// its own so no window message waits for the disk. A file that cannot be read, is damaged or
// was drawn by another program file or with other fonts is not used, and the next write
// replaces it; one that cannot be written changes nothing but the next start's speed.
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/win32/mapped_file.h"
#include "ui/start_pictures_file.h"
#include "ui/win32/ui_host.h"

namespace tavo {

// What the file held for this program file and these fonts. Its background layer's pixels are
// left in a copy-on-write view of the file, which `file` holds; reading needs no window or
// toolkit, taking the pictures (StartPictureFile::open) does.
struct StartPicturesRead {
  std::string path;
  std::string context;
  std::vector<KeptPicture> pictures;
  CopiedView file;
};

// Kept in the folder of the launcher's own files (platform/win32/own_files_folder.h).
inline constexpr std::string_view kStartPicturesName = "TavoStart.cache";

// What the pictures are drawn with and the file does not tell: this program file (its path,
// size and last write) and the fonts of the system and of the user (their registry keys' last
// writes). Pictures of another context are not used.
std::string startPicturesContext();

// Reads the file at path; none of its pictures when it cannot be read or is of another context.
StartPicturesRead readStartPictureFile(std::string path);

class StartPictureFile {
 public:
  StartPictureFile() = default;
  StartPictureFile(const StartPictureFile&) = delete;
  StartPictureFile& operator=(const StartPictureFile&) = delete;
  // Waits for a write in progress, so the process never ends in the middle of one it began.
  ~StartPictureFile();

  // Takes what the file held: its glowing lines, scaled pictures and measured lines go to the
  // toolkit's caches of them, its background layer is kept for the main host's binding, which
  // draws from the file's pages. On the thread that draws.
  void open(StartPicturesRead read);
  const KeptLayer* background() const { return background_ ? &*background_ : nullptr; }
  // Right after the main host's binding: the layer it drew itself, if it did.
  void takeLayerOf(UiHost& host);
  // Once, after the first frame (or at a close before it ends): the host lets go of the file's
  // pages, so that the file can be replaced or deleted while the launcher runs, and the file is
  // written again when the host drew its background layer itself or anything the file did not
  // hold was drawn or measured. The layers are let go.
  void save(UiHost& host);

 private:
  std::string path_;
  std::string context_;
  std::optional<KeptLayer> background_;
  std::optional<KeptPicture> fresh_;
  bool saved_ = false;
  std::thread writer_;
};

}  // namespace tavo
