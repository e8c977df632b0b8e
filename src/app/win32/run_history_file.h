#pragma once
// The launcher's run counts on disk: "tavo-runs.txt" in the folder of the program's own files
// (beside tavo.exe when it can be written there, else under local application data).

#include <string>

namespace tavo {

struct Launcher;

// Reads the counts in ownFolder (ownFilesFolder's answer; none when empty) and opens the
// launcher's run history on them; a count file that cannot be written is told once, in the
// program's message box.
void openRunHistory(Launcher& l, const std::string& ownFolder);

}  // namespace tavo
