#pragma once
// What the check of a shortcut's target needs to know of its path without asking the system.
#include <string>
#include <string_view>

namespace tavo {

enum class RootKind {
  None,     // a relative path, a bare program name or a shell name: never called missing
  Drive,    // "C:\"
  Network,  // "\\server\share\"
};

struct TargetRoot {
  RootKind kind = RootKind::None;
  std::string root;  // ending in a backslash; empty for RootKind::None
};

// The drive or share a target lies on: C:\Tools\a.exe -> C:\ ; \\srv\share\a.exe ->
// \\srv\share\ . Steps over double-byte characters whole, so a trail byte 0x5C is no separator.
TargetRoot targetRoot(std::string_view target);

// Whether the target is a program whose icon comes from the file itself (.exe, .com, .scr):
// once the file is gone, the launcher has no picture of its own to show for it.
bool isProgramFile(std::string_view target);

}  // namespace tavo
