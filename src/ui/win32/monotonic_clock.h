#pragma once
// Milliseconds of the performance counter: fine enough to pace repaints of one display frame,
// unlike the tick count, which moves in steps of about 16 ms on Windows.
#include <windows.h>

namespace tavo::win32 {

inline double monotonicMs() {
  static const LARGE_INTEGER frequency = [] {
    LARGE_INTEGER f;
    QueryPerformanceFrequency(&f);
    return f;
  }();
  LARGE_INTEGER counter;
  QueryPerformanceCounter(&counter);
  return double(counter.QuadPart) * 1000.0 / double(frequency.QuadPart);
}

}  // namespace tavo::win32
