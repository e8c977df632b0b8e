#include "system_icons.h"

#include "platform/win32/wide_text.h"

namespace tavo::test {
namespace {

HBITMAP noBitmap() { return nullptr; }
using BitmapHandle = UniqueHandle<HBITMAP, DeleteObject, noBitmap>;

BOOL CALLBACK collectName(HMODULE, LPCWSTR, LPWSTR name, LONG_PTR list) {
  auto* names = reinterpret_cast<std::vector<std::wstring>*>(list);
  if (IS_INTRESOURCE(name)) {
    names->push_back(L"#" + std::to_wstring(reinterpret_cast<ULONG_PTR>(name)));
  } else {
    names->emplace_back(name);
  }
  return TRUE;
}

ByteView resourceBytes(HMODULE module, LPCWSTR name, LPCWSTR type) {
  HRSRC found = FindResourceW(module, name, type);
  if (!found) return {};
  HGLOBAL loaded = LoadResource(module, found);
  const void* data = loaded ? LockResource(loaded) : nullptr;
  if (!data) return {};
  return ByteView(static_cast<const std::uint8_t*>(data), SizeofResource(module, found));
}

}  // namespace

SystemIcons::SystemIcons(const std::string& path)
    : module_(LoadLibraryExW(toWide(path).c_str(), nullptr,
                             LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE)) {
  if (module_) {
    EnumResourceNamesW(module_.get(), MAKEINTRESOURCEW(14), collectName,
                       reinterpret_cast<LONG_PTR>(&groups_));
  }
}

int SystemIcons::groupNumber(std::size_t position) const {
  const std::wstring& name = groups_.at(position - 1);
  return name[0] == L'#' ? std::stoi(name.substr(1)) : 0;
}

Bytes SystemIcons::image48x32(std::size_t position) const {
  ByteReader group(
      resourceBytes(module_.get(), groups_.at(position - 1).c_str(), MAKEINTRESOURCEW(14)));
  for (std::uint16_t j = 0; j < group.u16(4); ++j) {
    std::uint64_t at = 6 + 14 * j;
    if (group.u8(at) != 48 || group.u16(at + 6) != 32) continue;
    ByteView image =
        resourceBytes(module_.get(), MAKEINTRESOURCEW(group.u16(at + 12)), MAKEINTRESOURCEW(3));
    return Bytes(image.begin(), image.end());
  }
  return {};
}

int systemIconSize(ByteView image) {
  IconHandle icon(CreateIconFromResourceEx(const_cast<BYTE*>(image.data()),
                                           static_cast<DWORD>(image.size()), TRUE, 0x00030000, 0,
                                           0, LR_DEFAULTCOLOR));
  ICONINFO info{};
  if (!icon || !GetIconInfo(icon.get(), &info)) return 0;
  BitmapHandle colour(info.hbmColor);
  BitmapHandle mask(info.hbmMask);
  BITMAP bitmap{};
  return colour && GetObjectW(colour.get(), sizeof bitmap, &bitmap) ? bitmap.bmWidth : 0;
}

}  // namespace tavo::test
