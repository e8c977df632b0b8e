#pragma once
// The time from a program's start to its first window on the screen, seen from outside: the
// process is created, and its top-level windows are looked at every millisecond until one is
// visible. The same watch serves tavo.exe and the minimal program it is compared with.
#include <string>
#include <vector>

namespace tavo {

// Milliseconds from CreateProcessW to the first visible top-level window of the process
// started from `program` in `folder`; negative when none showed within 30 s. The window is then
// closed (the process is ended when it does not end within 3 s).
double firstFrameMs(const std::string& program, const std::string& folder);

// Starts the program and lets it run until every file of `files` exists (at most timeoutMs),
// then closes its window as above: a start that leaves what a later start finds. False when a
// file did not come.
bool runUntilFilesExist(const std::string& program, const std::string& folder,
                        const std::vector<std::string>& files, int timeoutMs = 30000);

}  // namespace tavo
