// The drop target against the shell's own data objects for real files, called the way OLE's
// drag loop calls it, and through a whole drag-and-drop onto a registered window.
#include "catalogue/win32/file_drop_target.h"

#include <windows.h>
#include <shlobj.h>

#include <gtest/gtest.h>

#include <vector>

#include "platform/win32/com_ptr.h"
#include "platform/win32/wide_text.h"
#include "temp_folder.h"

namespace tavo {
namespace {

using Strings = std::vector<std::string>;

// The shell's data object for files of one folder, as a file manager would hand it to a drag.
ComPtr<IDataObject> shellDataObject(const Strings& paths) {
  ComPtr<IDataObject> data;
  std::vector<PIDLIST_ABSOLUTE> absolute;
  std::vector<PCUITEMID_CHILD> children;
  ComPtr<IShellFolder> parent;
  for (const std::string& path : paths) {
    PIDLIST_ABSOLUTE item = nullptr;
    if (FAILED(SHParseDisplayName(toWide(path).c_str(), nullptr, &item, 0, nullptr))) break;
    absolute.push_back(item);
    PCUITEMID_CHILD child = nullptr;
    if (FAILED(SHBindToParent(item, IID_IShellFolder, reinterpret_cast<void**>(parent.put()),
                              &child))) {
      break;
    }
    children.push_back(child);
  }
  if (parent && children.size() == paths.size()) {
    parent->GetUIObjectOf(nullptr, static_cast<UINT>(children.size()), children.data(),
                          IID_IDataObject, nullptr, reinterpret_cast<void**>(data.put()));
  }
  for (PIDLIST_ABSOLUTE item : absolute) CoTaskMemFree(item);
  return data;
}

void pump() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

class OleThread {
 public:
  OleThread() { OleInitialize(nullptr); }
  ~OleThread() { OleUninitialize(); }
};

// A plain top-level window (a static control would let the pointer through to what lies below).
HWND createTargetWindow() {
  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = DefWindowProcW;
  windowClass.hInstance = GetModuleHandleW(nullptr);
  windowClass.lpszClassName = L"TavoDropTest";
  RegisterClassW(&windowClass);
  return CreateWindowExW(0, L"TavoDropTest", L"drop test", WS_POPUP | WS_VISIBLE, 100, 100, 300,
                         200, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
}

class FileDropTest : public ::testing::Test {
 protected:
  OleThread ole;
  test::TempFolder folder{"drop"};
  HWND window = createTargetWindow();
  ~FileDropTest() override { DestroyWindow(window); }
};

TEST_F(FileDropTest, ShellDataObjectsGiveTheirFilesInOrder) {
  const Strings paths = {folder.file("run.exe"), folder.file("游戏 𠀀.txt"),
                         folder.folder("App.beta")};
  const Strings folderless = {paths[0], paths[1], paths[2].substr(0, paths[2].size() - 1)};
  ComPtr<IDataObject> data = shellDataObject(folderless);
  ASSERT_TRUE(data);
  EXPECT_EQ(droppedFiles(data.get()), folderless);
  EXPECT_TRUE(droppedFiles(nullptr).empty());
}

TEST_F(FileDropTest, TheEffectIsALinkOrACopyAndNeverAMove) {
  struct Case {
    DWORD allowed;
    bool files;
    DWORD effect;
  };
  const Case cases[] = {
      {DROPEFFECT_COPY | DROPEFFECT_MOVE | DROPEFFECT_LINK, true, DROPEFFECT_LINK},
      {DROPEFFECT_COPY | DROPEFFECT_MOVE, true, DROPEFFECT_COPY},
      {DROPEFFECT_MOVE, true, DROPEFFECT_NONE},
      {DROPEFFECT_COPY | DROPEFFECT_LINK, false, DROPEFFECT_NONE},
  };
  for (const Case& c : cases) EXPECT_EQ(fileDropEffect(c.allowed, c.files), c.effect);
}

// Called the way OLE's drag loop calls a target: each drop leaves its paths waiting and posts
// one hand-over message to the window.
TEST_F(FileDropTest, EachDropWaitsForItsHandOverMessage) {
  const Strings first = {folder.file("a.exe"), folder.file("b.exe")};
  const Strings second = {folder.file("c.lnk")};
  ComPtr<IDataObject> data1 = shellDataObject(first), data2 = shellDataObject(second);
  ASSERT_TRUE(data1 && data2);

  const UINT handOver = RegisterWindowMessageW(L"TavoFilesDropped");
  auto* target = new FileDropTarget(window, handOver);
  DWORD effect = DROPEFFECT_COPY | DROPEFFECT_LINK | DROPEFFECT_MOVE;
  EXPECT_EQ(target->DragEnter(data1.get(), MK_LBUTTON, {150, 150}, &effect), S_OK);
  EXPECT_EQ(effect, DWORD(DROPEFFECT_LINK));
  effect = DROPEFFECT_COPY;
  EXPECT_EQ(target->DragOver(MK_LBUTTON, {160, 150}, &effect), S_OK);
  EXPECT_EQ(effect, DWORD(DROPEFFECT_COPY));
  effect = DROPEFFECT_COPY;
  EXPECT_EQ(target->Drop(data1.get(), 0, {160, 150}, &effect), S_OK);
  EXPECT_EQ(target->Drop(data2.get(), 0, {160, 150}, &effect), S_OK);
  MSG message;
  int handOvers = 0;
  while (PeekMessageW(&message, window, handOver, handOver, PM_REMOVE)) ++handOvers;
  EXPECT_EQ(handOvers, 2);
  EXPECT_EQ(target->takeDrop(), first);
  EXPECT_EQ(target->takeDrop(), second);
  EXPECT_TRUE(target->takeDrop().empty());
  target->Release();
}

// A whole drag-and-drop through OLE's own drag loop onto the registered window.
class DropAtOnce final : public IDropSource {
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
  // Lets the loop look at the window under the pointer a few times, then drops.
  HRESULT STDMETHODCALLTYPE QueryContinueDrag(BOOL escape, DWORD) override {
    if (escape) return DRAGDROP_S_CANCEL;
    return ++asked_ < 4 ? S_OK : DRAGDROP_S_DROP;
  }
  HRESULT STDMETHODCALLTYPE GiveFeedback(DWORD) override { return DRAGDROP_S_USEDEFAULTCURSORS; }

 private:
  int asked_ = 0;
};

TEST_F(FileDropTest, DragAndDropOntoTheRegisteredWindowDeliversTheFiles) {
  std::vector<Strings> received;
  FileDropRegistration registration(window,
                                    [&](const Strings& paths) { received.push_back(paths); });
  ASSERT_TRUE(registration.registered());
  const Strings files = {folder.file("记事本.exe")};
  ComPtr<IDataObject> data = shellDataObject(files);
  ASSERT_TRUE(data);
  SetForegroundWindow(window);
  SetCursorPos(250, 200);
  DropAtOnce source;
  DWORD effect = DROPEFFECT_NONE;
  const HRESULT result =
      DoDragDrop(data.get(), &source, DROPEFFECT_COPY | DROPEFFECT_LINK, &effect);
  EXPECT_EQ(result, DRAGDROP_S_DROP);
  EXPECT_EQ(effect, DWORD(DROPEFFECT_LINK));
  pump();
  EXPECT_EQ(received, std::vector<Strings>{files});
}

}  // namespace
}  // namespace tavo
