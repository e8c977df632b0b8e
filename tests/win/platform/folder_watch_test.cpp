// The folder watch and the target check against the real file system (under Wine).
#include "platform/win32/folder_watch.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <mutex>
#include <vector>

#include "../catalogue/temp_folder.h"
#include "platform/win32/target_presence.h"
#include "platform/win32/wide_text.h"

namespace tavo {
namespace {

// The notices the watching thread hands on, waited for with a deadline.
struct Notices {
  std::mutex lock;
  std::vector<std::pair<int, bool>> got;
  HANDLE arrived = CreateEventW(nullptr, FALSE, FALSE, nullptr);
  ~Notices() { CloseHandle(arrived); }

  FolderNotice notice() {
    return [this](int folder, bool watched) {
      std::lock_guard<std::mutex> hold(lock);
      got.emplace_back(folder, watched);
      SetEvent(arrived);
      return true;
    };
  }
  // The notices so far, after waiting (at most 3 s) for at least `count`.
  std::vector<std::pair<int, bool>> wait(std::size_t count) {
    for (int i = 0; i < 30; ++i) {
      {
        std::lock_guard<std::mutex> hold(lock);
        if (got.size() >= count) break;
      }
      WaitForSingleObject(arrived, 100);
    }
    Sleep(150);  // what else comes in a burst
    std::lock_guard<std::mutex> hold(lock);
    return std::exchange(got, {});
  }
};

void touch(const std::string& path) {
  HANDLE file = CreateFileW(toWide(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0,
                            nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  CloseHandle(file);
}

using Got = std::vector<std::pair<int, bool>>;

// Changes in a folder are told, one notice until it is taken however many files changed; a
// folder removed is told and let go, one made (again) is told and watched from then on.
TEST(FolderWatch, ChangesFoldersGoneAndFoldersMadeAreTold) {
  test::TempFolder parent("folder-watch");
  const std::string a = parent.folder("a\\") , b = parent.path() + "b\\";
  Notices notices;
  FolderWatch watch(parent.path(), {a, b}, notices.notice());
  ASSERT_TRUE(watch.parentWatched());

  for (int i = 0; i < 200; ++i) touch(a + std::to_string(i) + ".lnk");
  EXPECT_EQ(notices.wait(1), (Got{{0, true}}));
  watch.noticed(0);
  touch(a + "more.lnk");
  EXPECT_EQ(notices.wait(1), (Got{{0, true}}));
  watch.noticed(0);

  ASSERT_TRUE(CreateDirectoryW(toWide(b).c_str(), nullptr));
  EXPECT_EQ(notices.wait(1), (Got{{1, true}}));
  watch.noticed(1);
  touch(b + "new.lnk");
  EXPECT_EQ(notices.wait(1), (Got{{1, true}}));
  watch.noticed(1);

  // Deleted as Explorer deletes to the recycle bin: moved away. (A folder removed in place while
  // a handle is open is removed when the handle closes; Windows ends the pending read then.)
  const std::string away = parent.path() + "away";
  ASSERT_TRUE(MoveFileW(toWide(b.substr(0, b.size() - 1)).c_str(), toWide(away).c_str()));
  const Got gone = notices.wait(1);
  ASSERT_FALSE(gone.empty());
  EXPECT_EQ(gone.back(), (std::pair<int, bool>{1, true}));
  watch.noticed(1);
  ASSERT_TRUE(CreateDirectoryW(toWide(b).c_str(), nullptr));
  EXPECT_EQ(notices.wait(1), (Got{{1, true}}));
  watch.noticed(1);
  touch(b + "back.lnk");
  EXPECT_EQ(notices.wait(1), (Got{{1, true}}));
}

TEST(TargetPresence, FilesThereGoneAndOnDrivesThatAreNot) {
  test::TempFolder folder("target-presence");
  const std::string there = folder.file("app.exe");
  const TargetCheck check = newTargetPresenceCheck();
  struct Case {
    std::string target;
    TargetState state;
  };
  const Case cases[] = {
      {there, TargetState::Present},
      {folder.path(), TargetState::Present},  // a folder is a target too
      {folder.path() + "gone.exe", TargetState::Missing},
      {folder.path() + "no folder\\gone.exe", TargetState::Missing},
      {"Q:\\tools\\stick.exe", TargetState::Missing},
      {"notepad.exe", TargetState::Present},  // no root: never called missing
  };
  for (const Case& c : cases) EXPECT_EQ(check(c.target), c.state) << c.target;
  // Each check of a load asks the drive once: a file that goes keeps its answer per file.
  ASSERT_TRUE(DeleteFileW(toWide(there).c_str()));
  EXPECT_EQ(check(there), TargetState::Missing);
}

}  // namespace
}  // namespace tavo
