#pragma once
// A file's stamp (size and last-write time) as the Win32 file functions report it.
#include <windows.h>

#include <optional>
#include <string_view>

#include "catalogue/catalogue_services.h"

namespace tavo {

inline FileStamp fileStamp(DWORD sizeHigh, DWORD sizeLow, FILETIME written) {
  return {(std::uint64_t{sizeHigh} << 32) | sizeLow,
          (std::uint64_t{written.dwHighDateTime} << 32) | written.dwLowDateTime};
}

// One attribute read; none when the file cannot be asked or is a folder.
std::optional<FileStamp> fileStampOf(std::string_view path);

}  // namespace tavo
