#pragma once
// The file operations of the icon path, through the Win32 file functions. Heads of up to 5 MiB
// are read into reused buffers, longer reads (a whole large file) through a file mapping, so
// neither allocates afresh for each file. For one thread.
#include "platform/file_access.h"
#include "platform/win32/head_buffers.h"

namespace tavo {

class Win32FileAccess : public FileAccess {
 public:
  bool isDirectory(std::string_view path) override;
  bool exists(std::string_view path) override;
  SharedBytes readHead(std::string_view path, std::size_t maxBytes) override;
  bool writeFile(std::string_view path, ByteView bytes) override;

 private:
  HeadBuffers buffers_;
};

}  // namespace tavo
