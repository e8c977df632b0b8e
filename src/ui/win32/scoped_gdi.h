#pragma once
// Owning wrappers for the GDI and USER handles of the toolkit: each is released once, on every
// path, by its own release function.
#include <windows.h>

#include <memory>
#include <type_traits>

namespace tavo::win32 {

struct DeleteDc {
  void operator()(HDC dc) const { if (dc) DeleteDC(dc); }
};
struct DeleteGdiObject {
  void operator()(HGDIOBJ object) const { if (object) DeleteObject(object); }
};
struct DestroyIconHandle {
  void operator()(HICON icon) const { if (icon) DestroyIcon(icon); }
};
struct DestroyWindowHandle {
  void operator()(HWND window) const { if (window && IsWindow(window)) DestroyWindow(window); }
};
struct ReleaseCom {
  void operator()(IUnknown* object) const { if (object) object->Release(); }
};

using UniqueDc = std::unique_ptr<std::remove_pointer_t<HDC>, DeleteDc>;
using UniqueBitmap = std::unique_ptr<std::remove_pointer_t<HBITMAP>, DeleteGdiObject>;
using UniqueIcon = std::unique_ptr<std::remove_pointer_t<HICON>, DestroyIconHandle>;
using UniqueWindow = std::unique_ptr<std::remove_pointer_t<HWND>, DestroyWindowHandle>;
template <typename T>
using UniqueCom = std::unique_ptr<T, ReleaseCom>;

// A screen DC borrowed for the scope.
class ScreenDc {
 public:
  ScreenDc() : dc_(GetDC(nullptr)) {}
  ~ScreenDc() { if (dc_) ReleaseDC(nullptr, dc_); }
  ScreenDc(const ScreenDc&) = delete;
  ScreenDc& operator=(const ScreenDc&) = delete;
  HDC get() const { return dc_; }

 private:
  HDC dc_;
};

// Selects an object into a DC for the scope and puts the old one back.
class SelectedObject {
 public:
  SelectedObject(HDC dc, HGDIOBJ object) : dc_(dc), old_(SelectObject(dc, object)) {}
  ~SelectedObject() { if (dc_ && old_) SelectObject(dc_, old_); }
  SelectedObject(const SelectedObject&) = delete;
  SelectedObject& operator=(const SelectedObject&) = delete;

 private:
  HDC dc_;
  HGDIOBJ old_;
};

}  // namespace tavo::win32
