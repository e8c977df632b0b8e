#pragma once
// Owners for Windows handles, so no early return leaks one.
#include <windows.h>

#include <utility>

namespace tavo {

template <typename H, auto Close, auto Invalid>
class UniqueHandle {
 public:
  UniqueHandle() = default;
  explicit UniqueHandle(H h) : h_(h) {}
  UniqueHandle(UniqueHandle&& o) noexcept : h_(std::exchange(o.h_, Invalid())) {}
  UniqueHandle& operator=(UniqueHandle&& o) noexcept {
    if (this != &o) reset(std::exchange(o.h_, Invalid()));
    return *this;
  }
  UniqueHandle(const UniqueHandle&) = delete;
  UniqueHandle& operator=(const UniqueHandle&) = delete;
  ~UniqueHandle() { reset(); }

  H get() const { return h_; }
  explicit operator bool() const { return h_ != Invalid(); }
  H release() { return std::exchange(h_, Invalid()); }
  void reset(H h = Invalid()) {
    if (h_ != Invalid()) Close(h_);
    h_ = h;
  }

 private:
  H h_ = Invalid();
};

inline HANDLE invalidFileHandle() { return INVALID_HANDLE_VALUE; }
inline HANDLE nullHandle() { return nullptr; }
inline HICON nullIcon() { return nullptr; }

using FileHandle = UniqueHandle<HANDLE, CloseHandle, invalidFileHandle>;
using KernelHandle = UniqueHandle<HANDLE, CloseHandle, nullHandle>;
using IconHandle = UniqueHandle<HICON, DestroyIcon, nullIcon>;

}  // namespace tavo
