#include "platform/win32/target_presence.h"

#include <windows.h>

#include <atomic>
#include <map>
#include <memory>
#include <thread>

#include "catalogue/target_root.h"
#include "platform/win32/handles.h"
#include "platform/win32/wide_text.h"
#include "text/gbk_scan.h"

namespace tavo {
namespace {

// How long a share (or a mapped network drive) may take to answer before it counts as not
// there. A server that is gone keeps a query waiting for the network's own timeout, tens of
// seconds; a share that is there answers within a few milliseconds on a local network.
constexpr DWORD NetworkAnswerMs = 300;

// Asks without the system's "insert a disk" box, which a removable drive without its medium
// would otherwise put up and wait on.
bool rootAnswers(const std::wstring& root) {
  DWORD before = 0;
  SetThreadErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX, &before);
  const bool present = GetFileAttributesW(root.c_str()) != INVALID_FILE_ATTRIBUTES;
  SetThreadErrorMode(before, nullptr);
  return present;
}

// The question goes to a thread of its own and is waited for a bounded time; a late answer is
// dropped with that thread, which ends when the system gives up.
bool rootAnswersInTime(const std::wstring& root) {
  struct Question {
    std::wstring root;
    std::atomic<bool> present{false};
    KernelHandle answered{CreateEventW(nullptr, TRUE, FALSE, nullptr)};
  };
  auto question = std::make_shared<Question>();
  question->root = root;
  if (!question->answered) return rootAnswers(root);
  std::thread([question] {
    question->present = rootAnswers(question->root);
    SetEvent(question->answered.get());
  }).detach();
  return WaitForSingleObject(question->answered.get(), NetworkAnswerMs) == WAIT_OBJECT_0 &&
         question->present;
}

bool rootPresent(const TargetRoot& root) {
  if (root.kind == RootKind::Network) return rootAnswersInTime(toWide(root.root));
  // "C:\" also for the long form "\\?\C:\", which not every drive function takes.
  const std::wstring drive = toWide(root.root.substr(root.root.size() - 3));
  switch (GetDriveTypeW(drive.c_str())) {
    case DRIVE_NO_ROOT_DIR:
    case DRIVE_UNKNOWN:
      return false;
    case DRIVE_FIXED:
    case DRIVE_RAMDISK:
      return true;
    case DRIVE_REMOTE:
      return rootAnswersInTime(drive);
    default:  // removable drives and optical drives: is a medium in?
      return rootAnswers(drive);
  }
}

bool gone(DWORD error) {
  switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
    case ERROR_INVALID_DRIVE:
    case ERROR_NOT_READY:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
      return true;
    default:  // refused or busy: the file is there
      return false;
  }
}

}  // namespace

TargetCheck newTargetPresenceCheck() {
  auto roots = std::make_shared<std::map<std::string, bool>>();
  return [roots](std::string_view target) {
    const TargetRoot root = targetRoot(target);
    if (root.kind == RootKind::None) return TargetState::Present;
    const auto [known, fresh] = roots->try_emplace(lowerLetters(root.root), false);
    if (fresh) known->second = rootPresent(root);
    if (!known->second) return TargetState::Missing;
    if (GetFileAttributesW(toWide(target).c_str()) != INVALID_FILE_ATTRIBUTES) {
      return TargetState::Present;
    }
    return gone(GetLastError()) ? TargetState::Missing : TargetState::Present;
  };
}

}  // namespace tavo
