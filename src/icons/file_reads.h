#pragma once
// How much of a file the icon path reads. Files are inspected through their head only; the
// few reads that need a whole file (an icon group beyond the head, as in shell32.dll, whose
// groups lie past 9 MiB) still stop at a limit, so no file makes the program take unbounded
// memory or time.
#include <cstddef>

namespace tavo {

inline constexpr std::size_t kFileHeadBytes = 5'242'880;     // 5 MiB
inline constexpr std::size_t kWholeFileBytes = 256u << 20;   // 256 MiB

}  // namespace tavo
