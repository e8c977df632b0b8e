#pragma once
// A bounded check of a shortcut file's structure (the documented shell-link format: header,
// item list, link info, string data, extra data blocks) before the shell-link service reads it.
//
// Why: one malformed shortcut must not take the launcher down, and the service trusts the
// sizes it reads. Wine's reader overruns a fixed buffer on a relative path of 520 characters or
// more, and on a working folder of 260 or more when a relative path is present; the process
// dies at load. Windows itself never writes either string longer than MAX_PATH - 1, so the
// check holds them to that and refuses everything that reaches outside the file or its block.
// A file that fails reads as a shortcut without a target, like any unreadable one.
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

enum class ShellLinkFault {
  None,
  Header,     // too short, wrong header size or class id
  ItemList,   // the item list or one of its items reaches past its size or the file
  LinkInfo,   // the link info's size, offsets or strings reach outside its block
  Strings,    // a string reaches past the file or is longer than its bound
  ExtraData,  // an extra data block reaches past the file or has a wrong size
};

// What is wrong with the bytes of a shortcut file, or None when the service may read it.
ShellLinkFault checkShellLink(std::string_view bytes);

}  // namespace tavo
