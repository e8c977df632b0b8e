#pragma once
// A window as an OLE drop target for files. A drop hands its paths over by a message posted to
// the window, so the source of the drag (another program's drag loop, possibly) is released at
// once and the handler runs from the window's own message loop, where it may show message
// boxes and look up icons. OLE must be initialised on the window's thread.
#include <windows.h>
#include <ole2.h>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tavo {

using FilesDropped = std::function<void(const std::vector<std::string>& paths)>;

// The paths of a data object's CF_HDROP, in the order the source gave them; empty when it
// carries none.
std::vector<std::string> droppedFiles(IDataObject* data);

// The drop effect for a drag that carries files: a link when the source allows one, else a
// copy; never a move, which would let the source delete the dropped files.
DWORD fileDropEffect(DWORD allowed, bool carriesFiles);

class FileDropTarget final : public IDropTarget {
 public:
  explicit FileDropTarget(HWND window, UINT handOverMessage);

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** object) override;
  ULONG STDMETHODCALLTYPE AddRef() override;
  ULONG STDMETHODCALLTYPE Release() override;
  HRESULT STDMETHODCALLTYPE DragEnter(IDataObject* data, DWORD keys, POINTL point,
                                      DWORD* effect) override;
  HRESULT STDMETHODCALLTYPE DragOver(DWORD keys, POINTL point, DWORD* effect) override;
  HRESULT STDMETHODCALLTYPE DragLeave() override;
  HRESULT STDMETHODCALLTYPE Drop(IDataObject* data, DWORD keys, POINTL point,
                                 DWORD* effect) override;

  // The drops handed over so far and not yet taken, oldest first.
  std::vector<std::string> takeDrop();

 private:
  ~FileDropTarget() = default;

  LONG references_ = 1;
  HWND window_;
  UINT handOverMessage_;
  bool carriesFiles_ = false;
  std::deque<std::vector<std::string>> waiting_;
};

// Registers a window as a file drop target for its lifetime and calls the handler from the
// window's message loop for each drop. Revoked when destroyed or when the window is destroyed.
class FileDropRegistration {
 public:
  FileDropRegistration(HWND window, FilesDropped handler);
  ~FileDropRegistration();
  FileDropRegistration(const FileDropRegistration&) = delete;
  FileDropRegistration& operator=(const FileDropRegistration&) = delete;

  bool registered() const { return registered_; }

 private:
  static LRESULT CALLBACK subclassProc(HWND, UINT, WPARAM, LPARAM, UINT_PTR, DWORD_PTR);
  void revoke();

  HWND window_;
  FilesDropped handler_;
  FileDropTarget* target_;
  UINT handOverMessage_;
  bool registered_ = false;
  bool subclassed_ = false;
};

}  // namespace tavo
