#include "catalogue/win32/file_dialogs.h"

#include <commdlg.h>

#include "catalogue/file_dialog_texts.h"
#include "platform/win32/ole_on_demand.h"
#include "platform/win32/shortcut_files.h"
#include "platform/win32/wide_text.h"
#include "text/gbk_scan.h"
#include "text/path_text.h"

namespace tavo {
namespace {

// Room for the longest path the file system holds.
constexpr DWORD PathRoom = 32768;
// A multiple selection is a folder and many names in one buffer.
constexpr DWORD SelectionRoom = 1u << 20;

// The buffer up to its closing pair of zero units, as GB18030 text with its zero bytes.
std::string selectionText(const std::wstring& buffer) {
  std::size_t end = 0;
  while (end + 1 < buffer.size() && !(buffer[end] == L'\0' && buffer[end + 1] == L'\0')) ++end;
  return fromWide(std::wstring_view(buffer.data(), end + 1));
}

// The dialog hands chosen shortcuts back as their targets on Windows, while Wine's keeps them
// as they are; the targets are read here, so both give the same.
void resolveShortcuts(std::vector<std::string>& paths) {
  Win32ShortcutFiles links;
  for (std::string& path : paths) {
    if (lowerLetters(pathExtension(path)) != ".lnk") continue;
    std::string target = links.readTarget(path);
    if (!target.empty()) path = std::move(target);
  }
}

// The fields both dialogs fill alike; the strings must outlive the dialog.
OPENFILENAMEW openFileDialog(HWND owner, const std::wstring& caption, std::wstring& buffer) {
  OPENFILENAMEW dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = owner;
  dialog.hInstance = GetModuleHandleW(nullptr);
  dialog.lpstrFile = buffer.data();
  dialog.nMaxFile = static_cast<DWORD>(buffer.size());
  dialog.lpstrTitle = caption.c_str();
  return dialog;
}

}  // namespace

std::string FilePicker::pick() const {
  const std::wstring filterText = toWide(dialogFilter(filter));
  const std::wstring folder = toWide(initialFolder);
  const std::wstring caption = toWide(title);
  std::wstring file(PathRoom, L'\0');
  OPENFILENAMEW dialog = openFileDialog(owner, caption, file);
  dialog.lpstrFilter = filter.empty() ? nullptr : filterText.c_str();
  dialog.lpstrInitialDir = folder.empty() ? nullptr : folder.c_str();
  needOle();  // the dialog shows the shell's folders
  if (!GetOpenFileNameW(&dialog)) return {};
  file.resize(wcsnlen(file.c_str(), file.size()));
  return fromWide(file);
}

ChosenFiles chooseFiles(HWND owner, const std::string& title) {
  const std::wstring caption = toWide(title);
  std::wstring buffer(SelectionRoom, L'\0');
  OPENFILENAMEW dialog = openFileDialog(owner, caption, buffer);
  dialog.Flags = OFN_ALLOWMULTISELECT | OFN_EXPLORER | OFN_HIDEREADONLY | OFN_PATHMUSTEXIST |
                 OFN_FILEMUSTEXIST;
  ChosenFiles chosen;
  needOle();  // the dialog shows the shell's folders
  if (!GetOpenFileNameW(&dialog)) {
    chosen.tooMany = CommDlgExtendedError() == FNERR_BUFFERTOOSMALL;
    return chosen;
  }
  chosen.paths = chosenPaths(selectionText(buffer));
  resolveShortcuts(chosen.paths);
  return chosen;
}

}  // namespace tavo
