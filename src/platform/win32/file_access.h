#pragma once
// The file operations of the icon path, through the Win32 file functions.
#include "platform/file_access.h"

namespace tavo {

class Win32FileAccess : public FileAccess {
 public:
  bool isDirectory(std::string_view path) override;
  bool exists(std::string_view path) override;
  void deleteFile(std::string_view path) override;
  SharedBytes readHead(std::string_view path, std::size_t maxBytes) override;
  bool writeFile(std::string_view path, ByteView bytes) override;
};

}  // namespace tavo
