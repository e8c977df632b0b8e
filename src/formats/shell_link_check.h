#pragma once
// A bounded check of a shortcut file's structure (the documented shell-link format: header,
// item list, link info, string data, extra data blocks) before the shell-link service reads it.
//
// Why: one malformed shortcut must not take the launcher down, and the service trusts the
// sizes and offsets it reads. Wine's reader overruns a fixed buffer of 520 characters when it
// joins the relative path to the shortcut's folder, or to a working folder of 260 or more; it
// reads the link info's volume id (and its label, from an offset it never bounds) whenever the
// volume's offset is not zero, whatever the flags say; and it reads an installer block's
// UTF-16 string to its zero. So the check bounds what the service reads, not what the flags
// promise: every part whose offset is set lies within its block, every string ends there.
// Windows itself never writes a relative path or working folder longer than MAX_PATH - 1, so
// the check holds them to that. A file that fails reads as a shortcut without a target, like
// any unreadable one.
#include <cstddef>
#include <string_view>

namespace tavo {

// Shortcut files are read whole, up to this size; a larger one is refused.
inline constexpr std::size_t MaxShortcutFileBytes = std::size_t{1} << 20;
// The longest relative path or working folder accepted (MAX_PATH - 1 characters before the
// terminating zero, which some writers count in and some do not).
inline constexpr std::size_t MaxShortcutPathChars = 259;
// The largest count any string may give (the longest command line).
inline constexpr std::size_t MaxShortcutTextChars = 32767;
// The service joins the shortcut's folder and its relative path in a buffer of this many
// UTF-16 units, the terminating zero included.
inline constexpr std::size_t ShortcutJoinChars = 520;

enum class ShellLinkFault {
  None,
  Header,     // too short, wrong header size or class id
  ItemList,   // the item list or one of its items reaches past its size or the file
  LinkInfo,   // the link info's size, offsets or strings reach outside its block
  Strings,    // a string reaches past the file or is longer than its bound
  ExtraData,  // an extra data block reaches past the file or has a wrong size
};

// What is wrong with the bytes of a shortcut file, or None when the service may read it.
// folderChars: the length in UTF-16 units of the full path of the folder that holds the file,
// its final backslash included, when known (0 when not).
ShellLinkFault checkShellLink(std::string_view bytes, std::size_t folderChars = 0);

}  // namespace tavo
