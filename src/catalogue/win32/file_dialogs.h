#pragma once
// The system's open-file dialogs: FilePicker for one file ("更换背景") and the multiple
// selection of manual add.
#include <windows.h>

#include <string>
#include <vector>

namespace tavo {

// One file through the open-file dialog. The file name box starts empty and takes paths of
// any length the file system allows.
struct FilePicker {
  HWND owner = nullptr;
  std::string filter;         // the "|" form
  std::string initialFolder;  // empty: the system's choice
  std::string title;

  // The chosen file's full path; empty when the user cancels or the dialog fails.
  std::string pick() const;
};

struct ChosenFiles {
  std::vector<std::string> paths;  // empty when cancelled
  bool tooMany = false;            // the selection did not fit the dialog's buffer
};

// Several files, all of which must exist, with no type filter. Shortcuts come back as the paths
// they point to (COM must be initialised on the calling thread).
ChosenFiles chooseFiles(HWND owner, const std::string& title);

}  // namespace tavo
