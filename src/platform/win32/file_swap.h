#pragma once
// Writing a file of the program's own whole: the new bytes go to a file beside it, are flushed,
// and then take the old file's place in one step, so a crash or a full disk leaves either the
// old file or the new one, never half of either.
#include <string_view>

namespace tavo {

// Creates or replaces the file at path with bytes, through path + ".new" and
// MoveFileExW(MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH). False when any step failed;
// the old file is then as it was and no ".new" file is left behind.
bool replaceWholeFile(std::string_view path, std::string_view bytes);

}  // namespace tavo
