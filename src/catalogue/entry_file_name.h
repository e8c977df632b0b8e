#pragma once
// Whether an entry name can become a shortcut file inside its category folder and nowhere
// else. The name is typed in the program dialog or taken from a dropped, chosen or scanned
// file; the shortcut is folder + name + ".lnk", so a separator would put it in another folder,
// a colon would make it an alternate data stream of some other file (the entry would vanish
// while the write reported success), and a device name would write to the device.
//
// The launcher names files with plain Win32 paths (no "\\?\" prefix). Its manifest declares
// long paths, but that holds only where the machine's own long-path switch is on, and the
// shell-link service that writes and reads shortcuts keeps to MAX_PATH; so a shortcut path must
// fit in MAX_PATH: 259 UTF-16 units and the terminator.
#include <cstddef>
#include <string>
#include <string_view>

namespace tavo {

inline constexpr std::size_t MaxShortcutPathUnits = 259;
inline constexpr std::size_t MaxFileNameUnits = 255;  // one path component

enum class NameFault {
  None,
  Empty,
  BadCharacter,        // \ / : * ? " < > | or a control character
  DeviceName,          // CON, PRN, AUX, NUL, COM1-9, LPT1-9, ... with or without an extension
  TrailingDotOrSpace,  // the system trims them, so the file would not carry this name
  TooLong,             // folder + name + ".lnk" longer than the system takes
};

// What keeps name from naming a shortcut in folder (a category folder ending in a backslash).
NameFault entryNameFault(std::string_view name, std::string_view folder);

// The message the user is shown for a fault (empty for None); the name or the path it would
// have made is part of it where that helps.
std::string nameFaultText(NameFault fault, std::string_view name, std::string_view folder);

// A name taken from a file's path made into one that can pass: characters a file name cannot
// hold become "_", trailing dots and blanks go, and a device name gets a "_" before its first
// dot. Empty when nothing is left. The length is not mended; a name still too long is refused.
std::string mendedEntryName(std::string_view name);

}  // namespace tavo
