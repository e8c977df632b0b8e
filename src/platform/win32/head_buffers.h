#pragma once
// File heads read into a few buffers that serve read after read. Under Wine a plain read into
// memory that is already there costs half of what a mapping does, and a fresh buffer of a few
// MiB costs many times more than either, its pages being new; so each buffer is allocated once,
// grows to the largest head it has held and is used again as soon as nobody holds its bytes.
// For one thread.
#include <windows.h>

#include <array>
#include <memory>
#include <optional>

#include "icons/shared_bytes.h"

namespace tavo {

class HeadBuffers {
 public:
  // The first length bytes of a file open for reading, in a free buffer; none when every
  // buffer is held or the read fails. A file that turns out shorter gives fewer bytes.
  std::optional<SharedBytes> read(HANDLE file, std::size_t length);

 private:
  // A search holds the reader's image, the bytes found and, when a message handled meanwhile
  // resolves another path, that search's own: three cover the usual case.
  std::array<std::shared_ptr<Bytes>, 3> buffers_;
};

}  // namespace tavo
