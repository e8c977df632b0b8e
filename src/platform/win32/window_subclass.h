#pragma once

// A window's procedure chained the way several parts of the program each add their own handling
// to one window, without the common controls library: loading it costs a start some 16 ms under
// Wine, and the first frame needs nothing else from it.
//
// The procedure added last is called first; each passes a message on with
// callNextWindowProcedure, and the last passes it to the window's own procedure. A procedure may
// be removed at any time, also while it or another one of the window's is handling a message;
// when the window's last one goes and no other procedure was put in front of the chain since,
// the window gets its own procedure back. All calls for one window come from its thread.

#include <windows.h>

namespace tavo::win32 {

using ChainedProcedure = LRESULT(CALLBACK*)(HWND window, UINT message, WPARAM wParam,
                                            LPARAM lParam, UINT_PTR id, DWORD_PTR data);

// Adds the procedure in front of the window's others; a procedure already added with the same id
// keeps its place and takes the new data. False when the window is not there.
bool addWindowProcedure(HWND window, ChainedProcedure procedure, UINT_PTR id, DWORD_PTR data);

// False when the procedure was not added with that id.
bool removeWindowProcedure(HWND window, ChainedProcedure procedure, UINT_PTR id);

// Within a chained procedure: the message to the procedures added before it, and last to the
// window's own.
LRESULT callNextWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace tavo::win32
