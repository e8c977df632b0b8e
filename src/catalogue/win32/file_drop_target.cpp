#include "catalogue/win32/file_drop_target.h"

#include <shellapi.h>

#include "platform/win32/ole_on_demand.h"
#include "platform/win32/window_subclass.h"
#include "platform/win32/wide_text.h"

namespace tavo {
namespace {

constexpr UINT_PTR SubclassId = 0x7D70;

FORMATETC fileDropFormat() { return {CF_HDROP, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL}; }

bool carriesFiles(IDataObject* data) {
  FORMATETC format = fileDropFormat();
  return data != nullptr && data->QueryGetData(&format) == S_OK;
}

// Releases the medium the data object handed out, whatever kind it is.
class StorageMedium {
 public:
  StorageMedium() = default;
  ~StorageMedium() { ReleaseStgMedium(&medium_); }
  StorageMedium(const StorageMedium&) = delete;
  StorageMedium& operator=(const StorageMedium&) = delete;
  STGMEDIUM* put() { return &medium_; }
  HGLOBAL global() const { return medium_.tymed == TYMED_HGLOBAL ? medium_.hGlobal : nullptr; }

 private:
  STGMEDIUM medium_{};
};

}  // namespace

std::vector<std::string> droppedFiles(IDataObject* data) {
  std::vector<std::string> paths;
  FORMATETC format = fileDropFormat();
  StorageMedium medium;
  if (data == nullptr || FAILED(data->GetData(&format, medium.put()))) return paths;
  const HDROP drop = static_cast<HDROP>(medium.global());
  if (drop == nullptr) return paths;
  const UINT count = DragQueryFileW(drop, 0xFFFFFFFF, nullptr, 0);
  for (UINT i = 0; i < count; ++i) {
    const UINT length = DragQueryFileW(drop, i, nullptr, 0);
    if (length == 0) continue;
    std::wstring path(length + 1, L'\0');
    const UINT got = DragQueryFileW(drop, i, path.data(), length + 1);
    path.resize(got);
    if (!path.empty()) paths.push_back(fromWide(path));
  }
  return paths;
}

DWORD fileDropEffect(DWORD allowed, bool files) {
  if (!files) return DROPEFFECT_NONE;
  if (allowed & DROPEFFECT_LINK) return DROPEFFECT_LINK;
  if (allowed & DROPEFFECT_COPY) return DROPEFFECT_COPY;
  return DROPEFFECT_NONE;
}

FileDropTarget::FileDropTarget(HWND window, UINT handOverMessage)
    : window_(window), handOverMessage_(handOverMessage) {}

HRESULT FileDropTarget::QueryInterface(REFIID riid, void** object) {
  if (object == nullptr) return E_POINTER;
  if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IDropTarget)) {
    *object = static_cast<IDropTarget*>(this);
    AddRef();
    return S_OK;
  }
  *object = nullptr;
  return E_NOINTERFACE;
}

ULONG FileDropTarget::AddRef() { return static_cast<ULONG>(InterlockedIncrement(&references_)); }

ULONG FileDropTarget::Release() {
  const LONG left = InterlockedDecrement(&references_);
  if (left == 0) delete this;
  return static_cast<ULONG>(left);
}

HRESULT FileDropTarget::DragEnter(IDataObject* data, DWORD, POINTL, DWORD* effect) {
  carriesFiles_ = carriesFiles(data);
  if (effect != nullptr) *effect = fileDropEffect(*effect, carriesFiles_);
  return S_OK;
}

HRESULT FileDropTarget::DragOver(DWORD, POINTL, DWORD* effect) {
  if (effect != nullptr) *effect = fileDropEffect(*effect, carriesFiles_);
  return S_OK;
}

HRESULT FileDropTarget::DragLeave() {
  carriesFiles_ = false;
  return S_OK;
}

HRESULT FileDropTarget::Drop(IDataObject* data, DWORD, POINTL, DWORD* effect) {
  carriesFiles_ = false;
  std::vector<std::string> paths = droppedFiles(data);
  if (effect != nullptr) *effect = fileDropEffect(*effect, !paths.empty());
  if (paths.empty()) return S_OK;
  waiting_.push_back(std::move(paths));
  if (!PostMessageW(window_, handOverMessage_, 0, 0)) waiting_.pop_back();
  return S_OK;
}

std::vector<std::string> FileDropTarget::takeDrop() {
  if (waiting_.empty()) return {};
  std::vector<std::string> paths = std::move(waiting_.front());
  waiting_.pop_front();
  return paths;
}

FileDropRegistration::FileDropRegistration(HWND window, FilesDropped handler)
    : window_(window),
      handler_(std::move(handler)),
      target_(nullptr),
      handOverMessage_(RegisterWindowMessageW(L"TavoFilesDropped")) {
  if (window_ == nullptr || handOverMessage_ == 0) return;
  target_ = new FileDropTarget(window_, handOverMessage_);
  subclassed_ = win32::addWindowProcedure(window_, subclassProc, SubclassId,
                                          reinterpret_cast<DWORD_PTR>(this));
  needOle();  // a drop target is registered with OLE
  registered_ = subclassed_ && SUCCEEDED(RegisterDragDrop(window_, target_));
}

FileDropRegistration::~FileDropRegistration() {
  revoke();
  if (target_ != nullptr) target_->Release();
}

void FileDropRegistration::revoke() {
  if (registered_) RevokeDragDrop(window_);
  registered_ = false;
  if (subclassed_) win32::removeWindowProcedure(window_, subclassProc, SubclassId);
  subclassed_ = false;
}

LRESULT CALLBACK FileDropRegistration::subclassProc(HWND window, UINT message, WPARAM wParam,
                                                    LPARAM lParam, UINT_PTR, DWORD_PTR data) {
  auto* self = reinterpret_cast<FileDropRegistration*>(data);
  if (message == self->handOverMessage_) {
    // The handler may let other messages run, a second drop's hand-over among them; each
    // message takes one drop.
    const std::vector<std::string> paths = self->target_->takeDrop();
    if (!paths.empty() && self->handler_) self->handler_(paths);
    return 0;
  }
  if (message == WM_DESTROY) self->revoke();  // the drop target must go before the window
  return win32::callNextWindowProcedure(window, message, wParam, lParam);
}

}  // namespace tavo
