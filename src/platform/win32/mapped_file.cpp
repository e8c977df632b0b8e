#include "platform/win32/mapped_file.h"

#include <algorithm>
#include <memory>

#include "platform/win32/handles.h"
#include "platform/win32/wide_text.h"

namespace tavo {

SharedBytes mapFileHead(std::string_view path, std::size_t maxBytes) {
  if (path.empty() || maxBytes == 0) return {};
  FileHandle file(CreateFileW(toWide(path).c_str(), GENERIC_READ,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  LARGE_INTEGER size{};
  if (!file || !GetFileSizeEx(file.get(), &size) || size.QuadPart <= 0) return {};
  return mapOpenFile(file.get(), std::min<unsigned long long>(size.QuadPart, maxBytes));
}

SharedBytes mapOpenFile(HANDLE file, std::size_t length) {
  if (length == 0) return {};
  // The mapping covers the whole file; the view only the head.
  KernelHandle mapping(CreateFileMappingW(file, nullptr, PAGE_READONLY, 0, 0, nullptr));
  if (!mapping) return {};
  const void* view = MapViewOfFile(mapping.get(), FILE_MAP_READ, 0, 0, length);
  if (!view) return {};
  // The view keeps the mapping and the file alive after their handles close.
  std::shared_ptr<const void> owner(view, [](const void* p) { UnmapViewOfFile(p); });
  return {std::move(owner), ByteView(static_cast<const std::uint8_t*>(view), length)};
}

}  // namespace tavo
