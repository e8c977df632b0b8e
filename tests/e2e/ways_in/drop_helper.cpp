// Drags files onto whatever window lies under a point of the screen, through OLE's own drag
// loop, as a file manager would:
//   tavo-e2e-drop X Y PATH...   (the paths lie in one folder)
// Prints the drop effect the target chose; exit code 0 when the files were dropped, 2 when the
// drag ended without a drop, 1 on a usage error.
#include <windows.h>
#include <ole2.h>
#include <shlobj.h>

#include <cstdio>
#include <cwchar>
#include <vector>

namespace {

// The shell's data object for files of one folder.
IDataObject* shellDataObject(int count, wchar_t** paths) {
  std::vector<PIDLIST_ABSOLUTE> absolute;
  std::vector<PCUITEMID_CHILD> children;
  IShellFolder* parent = nullptr;
  for (int i = 0; i < count; ++i) {
    PIDLIST_ABSOLUTE item = nullptr;
    if (FAILED(SHParseDisplayName(paths[i], nullptr, &item, 0, nullptr))) break;
    absolute.push_back(item);
    if (parent != nullptr) parent->Release();
    parent = nullptr;
    PCUITEMID_CHILD child = nullptr;
    if (FAILED(SHBindToParent(item, IID_IShellFolder, reinterpret_cast<void**>(&parent), &child))) {
      break;
    }
    children.push_back(child);
  }
  IDataObject* data = nullptr;
  if (parent != nullptr && static_cast<int>(children.size()) == count) {
    parent->GetUIObjectOf(nullptr, static_cast<UINT>(count), children.data(), IID_IDataObject,
                          nullptr, reinterpret_cast<void**>(&data));
  }
  if (parent != nullptr) parent->Release();
  for (PIDLIST_ABSOLUTE item : absolute) CoTaskMemFree(item);
  return data;
}

// Holds the drag over the target for a while, then drops.
class DropSource final : public IDropSource {
 public:
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** object) override {
    if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IDropSource)) {
      *object = this;
      return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
  ULONG STDMETHODCALLTYPE Release() override { return 1; }
  HRESULT STDMETHODCALLTYPE QueryContinueDrag(BOOL escape, DWORD) override {
    if (escape) return DRAGDROP_S_CANCEL;
    return ++asked_ < 8 ? S_OK : DRAGDROP_S_DROP;
  }
  HRESULT STDMETHODCALLTYPE GiveFeedback(DWORD) override { return DRAGDROP_S_USEDEFAULTCURSORS; }

 private:
  int asked_ = 0;
};

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc < 4) {
    std::fputs("usage: tavo-e2e-drop X Y PATH...\n", stderr);
    return 1;
  }
  OleInitialize(nullptr);
  IDataObject* data = shellDataObject(argc - 3, argv + 3);
  if (data == nullptr) return 1;
  SetCursorPos(std::wcstol(argv[1], nullptr, 10), std::wcstol(argv[2], nullptr, 10));
  DropSource source;
  DWORD effect = DROPEFFECT_NONE;
  const HRESULT result = DoDragDrop(data, &source, DROPEFFECT_COPY | DROPEFFECT_LINK, &effect);
  data->Release();
  std::printf("%lu\n", effect);
  OleUninitialize();
  return result == DRAGDROP_S_DROP && effect != DROPEFFECT_NONE ? 0 : 2;
}
