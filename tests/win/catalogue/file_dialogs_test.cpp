// The open-file dialogs, answered from a timer as a user would answer them: a name typed into
// the file name box, then the open button.
#include "catalogue/win32/file_dialogs.h"

#include <windows.h>
#include <dlgs.h>

#include <gtest/gtest.h>

#include <functional>

#include "catalogue/file_dialog_texts.h"
#include "platform/win32/com_ptr.h"
#include "platform/win32/shortcut_files.h"
#include "platform/win32/wide_text.h"
#include "temp_folder.h"

namespace tavo {
namespace {

using Strings = std::vector<std::string>;

std::function<bool()> answer;  // true once it has answered

void CALLBACK answerTick(HWND, UINT, UINT_PTR timer, DWORD) {
  if (answer && answer()) {
    KillTimer(nullptr, timer);
    answer = nullptr;
  }
}

// Answers the dialog titled `title` once it shows: types text into its file name box and
// presses the open button, or cancels when text is empty.
void answerDialog(const std::string& title, const std::string& text) {
  answer = [title = toWide(title), text = toWide(text)] {
    HWND dialog = FindWindowW(L"#32770", title.c_str());
    if (dialog == nullptr || !IsWindowVisible(dialog)) return false;
    if (text.empty()) {
      PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
      return true;
    }
    // The name box is a combo box on Windows and an edit box under Wine.
    SetDlgItemTextW(dialog, cmb13, text.c_str());
    SetDlgItemTextW(dialog, edt1, text.c_str());
    PostMessageW(dialog, WM_COMMAND, IDOK, 0);
    return true;
  };
  SetTimer(nullptr, 0, 100, answerTick);
}

class FileDialogsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GetCurrentDirectoryW(MAX_PATH, saved);
    SetCurrentDirectoryW(toWide(folder.path()).c_str());
  }
  void TearDown() override { SetCurrentDirectoryW(saved); }

  ComApartment com;
  test::TempFolder folder{"dialogs"};
  wchar_t saved[MAX_PATH]{};
};

TEST_F(FileDialogsTest, ThePickerGivesTheTypedFileOrNothingWhenCancelled) {
  const std::string picture = folder.file("图片\\天空 蓝.png", "picture");
  const FilePicker picker{nullptr, std::string(BackgroundFilter), folder.path(),
                          std::string(BackgroundPickerTitle)};
  answerDialog("打开文件", picture);
  EXPECT_EQ(picker.pick(), picture);
  answerDialog("打开文件", "");
  EXPECT_EQ(picker.pick(), "");
}

TEST_F(FileDialogsTest, ManualAddGivesEveryChosenFile) {
  const std::string a = folder.file("a.exe"), b = folder.file("b b.exe");
  answerDialog("添加应用", "\"a.exe\" \"b b.exe\"");
  EXPECT_EQ(chooseFiles(nullptr, "添加应用").paths, (Strings{a, b}));
  answerDialog("添加应用", a);
  EXPECT_EQ(chooseFiles(nullptr, "添加应用").paths, (Strings{a}));
  // A shortcut comes back as the file it points to.
  ASSERT_TRUE(Win32ShortcutFiles().writeShortcut(folder.path() + "link.lnk", b));
  answerDialog("添加应用", "link.lnk");
  EXPECT_EQ(chooseFiles(nullptr, "添加应用").paths, (Strings{b}));
  answerDialog("添加应用", "");
  const ChosenFiles cancelled = chooseFiles(nullptr, "添加应用");
  EXPECT_TRUE(cancelled.paths.empty());
  EXPECT_FALSE(cancelled.tooMany);
}

}  // namespace
}  // namespace tavo
