#pragma once
// The ways entries reach the main window besides the program dialog: files dropped on it and
// files chosen through "手动添加".
namespace tavo {

struct Launcher;

inline constexpr char TooManyFilesText[] = "选择的文件太多，请分几次添加。";

// Registers the main window as the drop target for files; each drop adds its files to the
// current category and fills the program dialog's boxes, unless a rename dialog is open.
void registerFileDrop(Launcher& l);

// "手动添加": every file chosen in the open-file dialog becomes an entry.
void addChosenFiles(Launcher& l);

}  // namespace tavo
