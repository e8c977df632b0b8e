#include "platform/win32/file_stamps.h"

#include "platform/win32/wide_text.h"

namespace tavo {

std::optional<FileStamp> fileStampOf(std::string_view path) {
  WIN32_FILE_ATTRIBUTE_DATA data;
  if (path.empty() ||
      !GetFileAttributesExW(toWide(path).c_str(), GetFileExInfoStandard, &data) ||
      (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
    return std::nullopt;
  }
  return fileStamp(data.nFileSizeHigh, data.nFileSizeLow, data.ftLastWriteTime);
}

}  // namespace tavo
