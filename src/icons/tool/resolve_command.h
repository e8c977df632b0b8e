#pragma once
// tavo-res resolve PATH OUT (Windows build): the icon the launcher shows for PATH, through the
// real registry, files and environment, written to OUT as a single-image icon file.

namespace tavo {

// Reads its arguments from the process's own UTF-16 command line, so that a path the ANSI code
// page cannot hold still arrives whole. Answers the process's exit code.
int resolveCommand();

}  // namespace tavo
