#pragma once
// The main window's keyboard: typing goes into the search box and filters the loaded grid as
// it changes; arrows, Home, End and the page keys move a keyboard selection; Enter runs it (or
// the first match of the text typed so far), Ctrl+Shift+Enter as administrator; Escape clears
// the filter, and with nothing to clear hides the window as minimising does; Ctrl+1..4 switch
// categories; F2 renames and Delete removes the selected entry; Tab moves between the search
// box and the grid. Keys reach it before the toolkit's host, which then gets what is left.
namespace tavo {

struct Launcher;

// Installs the keyboard on the laid-out main window; it lives as long as the launcher.
void attachKeyboard(Launcher& l);

// The current category's entries were made again from its folder: a live filter shown is
// applied to them.
void entriesReloaded(Launcher& l);

}  // namespace tavo
