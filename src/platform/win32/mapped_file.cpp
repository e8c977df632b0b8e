#include "platform/win32/mapped_file.h"

#include <memory>

#include "platform/win32/handles.h"

namespace tavo {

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

CopiedView mapOpenFileCopy(HANDLE file, std::size_t length) {
  if (length == 0) return {};
  KernelHandle mapping(CreateFileMappingW(file, nullptr, PAGE_WRITECOPY, 0, 0, nullptr));
  if (!mapping) return {};
  void* view = MapViewOfFile(mapping.get(), FILE_MAP_COPY, 0, 0, length);
  if (!view) return {};
  std::shared_ptr<void> owner(view, [](void* p) { UnmapViewOfFile(p); });
  return {std::move(owner), std::span(static_cast<std::uint8_t*>(view), length)};
}

}  // namespace tavo
