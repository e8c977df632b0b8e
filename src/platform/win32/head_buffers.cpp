#include "platform/win32/head_buffers.h"

#include <algorithm>

namespace tavo {

std::optional<SharedBytes> HeadBuffers::read(HANDLE file, std::size_t length) {
  auto free = std::find_if(buffers_.begin(), buffers_.end(),
                           [](const auto& buffer) { return !buffer || buffer.use_count() == 1; });
  if (free == buffers_.end()) return std::nullopt;
  if (!*free) *free = std::make_shared<Bytes>();
  Bytes& buffer = **free;
  // Grown, never shrunk: the pages it has once touched serve every later read.
  if (buffer.size() < length) buffer.resize(length);
  std::size_t done = 0;
  while (done < length) {
    const DWORD want = static_cast<DWORD>(std::min<std::size_t>(length - done, 1u << 30));
    DWORD got = 0;
    if (!ReadFile(file, buffer.data() + done, want, &got, nullptr)) return std::nullopt;
    if (got == 0) break;
    done += got;
  }
  return SharedBytes{*free, ByteView(buffer.data(), done)};
}

}  // namespace tavo
