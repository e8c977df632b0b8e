#pragma once
// The global hot key that summons the launcher (Alt+Space unless the settings file names
// another). Pressed anywhere it shows the window, from the notification area too, centred on the
// monitor that holds the pointer, in front and with the focus in the search box; pressed while
// the window is active it hides it as minimising does. A key that another program holds is
// told once in the message box; the launcher starts and works on without it.
#include <windows.h>

namespace tavo {

struct Launcher;

inline constexpr int HotKeyId = 0x4B59;
// Posted when the key could not be registered, so the message comes after the layout.
inline constexpr UINT HotKeyTakenMessage = WM_APP + 0x4B;

// Registers the key the settings file names; false when none is wanted or it is taken (the
// taken case posts HotKeyTakenMessage to the window).
bool registerGlobalHotKey(Launcher& l);
void unregisterGlobalHotKey(HWND window);
void hotKeyPressed(Launcher& l);
void tellHotKeyTaken(Launcher& l);

}  // namespace tavo
