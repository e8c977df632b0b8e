#include "catalogue/win32/string_resources.h"

#include "platform/win32/handles.h"
#include "platform/win32/wide_text.h"

namespace tavo {
namespace {

// The longest path the system takes, in UTF-16 units with the terminator.
constexpr DWORD MaxPathUnits = 32768;

inline HMODULE nullModule() { return nullptr; }
using ModuleHandle = UniqueHandle<HMODULE, FreeLibrary, nullModule>;

std::wstring expanded(const std::wstring& text) {
  const DWORD need = ExpandEnvironmentStringsW(text.c_str(), nullptr, 0);
  if (need == 0 || need > MaxPathUnits) return {};
  std::wstring out(need, L'\0');
  const DWORD got = ExpandEnvironmentStringsW(text.c_str(), out.data(), need);
  if (got == 0 || got > need) return {};
  out.resize(got - 1);
  return out;
}

}  // namespace

std::string loadStringResource(const StringResource& resource) {
  const std::wstring module = expanded(toWide(resource.module));
  if (module.empty()) return {};
  ModuleHandle library(LoadLibraryExW(
      module.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE));
  if (!library) return {};
  // With no buffer, LoadStringW hands out the string where it lies in the module, and its
  // length; the module stays loaded until it is copied.
  const wchar_t* text = nullptr;
  const int length = LoadStringW(library.get(), resource.id, reinterpret_cast<LPWSTR>(&text), 0);
  if (length <= 0 || text == nullptr) return {};
  return fromWide(std::wstring_view(text, static_cast<std::size_t>(length)));
}

}  // namespace tavo
