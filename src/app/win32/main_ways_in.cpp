#include "app/win32/main_ways_in.h"

#include "app/win32/launcher.h"
#include "app/win32/main_catalogue_view.h"
#include "catalogue/file_dialog_texts.h"
#include "catalogue/win32/file_dialogs.h"

namespace tavo {

void registerFileDrop(Launcher& l) {
  l.drop = std::make_unique<FileDropRegistration>(
      l.window, [&l](const std::vector<std::string>& paths) {
        l.intake->filesDropped(
            paths,
            [&l](std::string_view name, std::string_view path) {
              // A rename dialog keeps its entry's texts; the drop is added all the same.
              if (l.dialogMode == DialogMode::Rename) return;
              l.edits[0].setText(name);
              l.edits[1].setText(path);
            },
            [&l](std::string_view text) { showProgramMessage(l.window, text); });
      });
}

void addChosenFiles(Launcher& l) {
  const ChosenFiles chosen = chooseFiles(l.window, std::string(ManualAddTitle));
  const auto report = [&l](std::string_view text) { showProgramMessage(l.window, text); };
  if (chosen.tooMany) {
    report(TooManyFilesText);
    return;
  }
  l.intake->filesChosen(chosen.paths, report);
}

}  // namespace tavo
