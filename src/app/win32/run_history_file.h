#pragma once
// The launcher's run counts on disk: "tavo-runs.txt" in the folder of the program's own files
// (beside tavo.exe when it can be written there, else under local application data).

namespace tavo {

struct Launcher;

// Reads the counts and opens the launcher's run history on them; a count file that cannot be
// written is told once, in the program's message box.
void openRunHistory(Launcher& l);

}  // namespace tavo
