#pragma once
// One launcher per user and session. The first copy holds a mutex in the session's namespace
// ("Local\") whose name carries the user's SID, so copies that other users run in the same
// session keep theirs. A later start, the first thing it does, finds the first copy's main
// window, lets that process take the foreground (a program the user just started may hand it
// on) and asks it to show itself, then ends: it builds no window, reads no folder and touches
// nothing the first copy holds. Two copies started at the same moment race for the mutex, and
// the one that loses hands over.
#include <windows.h>

#include <optional>

#include "platform/win32/handles.h"

namespace tavo {

// Posted to the main window by a later start: show yourself, in front.
UINT showRequestMessage();

// nullopt: a running copy was told to show itself and this process should end now. Otherwise
// this is the copy that runs, and the handle (kept until the process ends) holds the claim; it
// is empty only when the system could make no mutex, and then the launcher runs as before.
std::optional<KernelHandle> claimTheOnlyCopy();

}  // namespace tavo
