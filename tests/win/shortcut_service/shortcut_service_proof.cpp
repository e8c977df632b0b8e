// Shows under Wine that no shortcut file the shortcut check lets through can crash or hang the
// shell-link service. It takes every file of the given folders (the check's fuzzing corpus and
// samples) and thousands of damaged copies of shortcuts (the samples and shortcuts the service
// writes itself, damaged from a fixed start value), keeps those the check accepts, and has child
// processes read them through the launcher's own shortcut reader, so that a crash ends a child
// rather than the proof. A child that ends early names the file it was reading; the next child
// goes on after it. Any crash or hang fails the run. The corpus is read whole; the damaged
// copies are made and read in batches until --seconds have passed, so a loaded machine reads
// fewer of them rather than running longer.
//
// First it shows that it sees a crash at all: the service reads a file the check refuses (the
// 124-byte shortcut of far-volume.lnk among the samples) without the check, and must crash.
//
//   shortcut_service_proof [--seconds N] [--mutations N] [--crashes FILE] FOLDER...
//   shortcut_service_proof --child FOLDER FIRST COUNT PROGRESS [--unchecked]
// (FOLDER without its final backslash; PROGRESS an inherited mapping's handle.)
#include <windows.h>
#include <shlobj.h>
#include <shobjidl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "formats/shell_link_check.h"
#include "platform/win32/com_ptr.h"
#include "platform/win32/handles.h"
#include "platform/win32/shortcut_files.h"
#include "platform/win32/whole_file.h"
#include "platform/win32/wide_text.h"
#include "shortcut_mutations.h"

namespace tavo::testing {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::uint64_t MutationStart = 0x5A17C0DE;
constexpr DWORD CrashCode = 0xC5;
// A child whose progress stands still this long is taken for hung.
constexpr auto HangTime = std::chrono::seconds(20);

std::string numbered(const std::string& folder, std::size_t index) {
  char name[32];
  std::snprintf(name, sizeof name, "%06zu.lnk", index);
  return folder + name;
}

// ---- the child: reads files FIRST..COUNT-1 of FOLDER, telling its progress ----------------

LONG WINAPI endOnCrash(EXCEPTION_POINTERS*) {
  TerminateProcess(GetCurrentProcess(), CrashCode);
  return EXCEPTION_EXECUTE_HANDLER;
}

// The service alone, as the launcher called it before the check existed.
void loadUnchecked(const std::string& path) {
  ComPtr<IShellLinkW> link;
  CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                   reinterpret_cast<void**>(link.put()));
  if (ComPtr<IPersistFile> file = link.as<IPersistFile>()) {
    file->Load(toWide(path).c_str(), STGM_READ);
  }
}

int child(const std::string& folder, std::size_t first, std::size_t count, HANDLE progressMap,
          bool unchecked) {
  SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX);
  SetUnhandledExceptionFilter(endOnCrash);
  ComApartment com;
  auto* progress = static_cast<volatile LONG64*>(
      MapViewOfFile(progressMap, FILE_MAP_WRITE, 0, 0, sizeof(LONG64)));
  if (progress == nullptr) return 2;
  Win32ShortcutFiles files;
  for (std::size_t i = first; i < count; ++i) {
    *progress = static_cast<LONG64>(i);
    if (unchecked) {
      loadUnchecked(numbered(folder, i));
    } else {
      files.readTarget(numbered(folder, i));
    }
  }
  *progress = static_cast<LONG64>(count);
  return 0;
}

// ---- the parent ------------------------------------------------------------------------

struct Options {
  int seconds = 75;
  std::size_t mutations = 6000;
  std::string knownCrash;  // a file the unchecked service crashes on
  std::vector<std::string> folders;
};

enum class Outcome { Done, Crashed, Hung, OutOfTime };

struct ChildRun {
  Outcome outcome;
  std::size_t reached;  // the file it was reading when it ended, or COUNT when done
};

// Runs a child over files first..count-1 of folder until it ends, hangs or the deadline passes.
ChildRun runChild(const std::string& folder, std::size_t first, std::size_t count,
                  bool unchecked, Clock::time_point deadline) {
  SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
  KernelHandle map(CreateFileMappingW(INVALID_HANDLE_VALUE, &inherit, PAGE_READWRITE, 0,
                                      sizeof(LONG64), nullptr));
  auto* progress = static_cast<volatile LONG64*>(
      MapViewOfFile(map.get(), FILE_MAP_READ | FILE_MAP_WRITE, 0, 0, sizeof(LONG64)));
  if (progress == nullptr) return {Outcome::Crashed, first};
  *progress = static_cast<LONG64>(first);
  // The folder goes without its final backslash, which would escape the closing quote.
  const std::string bare = folder.substr(0, folder.size() - 1);
  std::wstring command = L"\"" + toWide(executablePath()) + L"\" --child \"" + toWide(bare) +
                         L"\" " + std::to_wstring(first) + L" " + std::to_wstring(count) + L" " +
                         std::to_wstring(reinterpret_cast<std::uintptr_t>(map.get())) +
                         (unchecked ? L" --unchecked" : L"");
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION started{};
  if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                      &startup, &started)) {
    UnmapViewOfFile(const_cast<LONG64*>(progress));
    return {Outcome::Crashed, first};
  }
  KernelHandle process(started.hProcess), thread(started.hThread);
  LONG64 seen = *progress;
  Clock::time_point moved = Clock::now();
  ChildRun run{Outcome::Done, count};
  while (WaitForSingleObject(process.get(), 200) == WAIT_TIMEOUT) {
    const LONG64 now = *progress;
    if (now != seen) seen = now, moved = Clock::now();
    const bool hung = Clock::now() - moved > HangTime, late = Clock::now() > deadline;
    if (hung || late) {
      TerminateProcess(process.get(), 1);
      WaitForSingleObject(process.get(), INFINITE);
      run = {hung ? Outcome::Hung : Outcome::OutOfTime, static_cast<std::size_t>(*progress)};
      break;
    }
  }
  DWORD code = 0;
  GetExitCodeProcess(process.get(), &code);
  if (run.outcome == Outcome::Done && (code != 0 || *progress != static_cast<LONG64>(count))) {
    run = {Outcome::Crashed, static_cast<std::size_t>(*progress)};
  }
  UnmapViewOfFile(const_cast<LONG64*>(progress));
  return run;
}

// Files of every folder, in the order the file system lists them.
std::vector<std::string> filesIn(const std::string& folder) {
  std::vector<std::string> found;
  WIN32_FIND_DATAW entry;
  HANDLE search = FindFirstFileW(toWide(folder + "\\*").c_str(), &entry);
  if (search == INVALID_HANDLE_VALUE) return found;
  do {
    if (!(entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
      found.push_back(readWholeFile(folder + "\\" + fromWide(entry.cFileName), 1u << 20));
    }
  } while (FindNextFileW(search, &entry));
  FindClose(search);
  return found;
}

// The proof's own folder under the temporary folder. It has a fixed name and is emptied when a
// run starts as well as when it ends, so a run that was stopped leaves nothing behind for long
// (thousands of stale files made Wine's file functions many times slower).
class WorkFolder {
 public:
  WorkFolder() {
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    path_ = fromWide(temp) + "tavo-shortcut-proof\\";
    clear();
    CreateDirectoryW(toWide(path_).c_str(), nullptr);
  }
  ~WorkFolder() { clear(); }
  WorkFolder(const WorkFolder&) = delete;
  WorkFolder& operator=(const WorkFolder&) = delete;

  // A folder inside, ending in a backslash.
  std::string folder(const std::string& name) const {
    CreateDirectoryW(toWide(path_ + name).c_str(), nullptr);
    return path_ + name + "\\";
  }
  static void write(const std::string& path, const std::string& bytes) {
    FileHandle file(CreateFileW(toWide(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                FILE_ATTRIBUTE_NORMAL, nullptr));
    DWORD written = 0;
    if (file) WriteFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
  }

 private:
  // Its files and the files of the folders in it (one level, as the proof makes them).
  void clear() const { removeTree(path_, 1); }
  static void removeTree(const std::string& folder, int depth) {
    WIN32_FIND_DATAW entry;
    HANDLE search = FindFirstFileW(toWide(folder + "*").c_str(), &entry);
    if (search != INVALID_HANDLE_VALUE) {
      do {
        const std::string name = fromWide(entry.cFileName);
        if (name == "." || name == "..") continue;
        if (!(entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
          DeleteFileW(toWide(folder + name).c_str());
        } else if (depth > 0) {
          removeTree(folder + name + "\\", depth - 1);
        }
      } while (FindNextFileW(search, &entry));
      FindClose(search);
    }
    RemoveDirectoryW(toWide(folder).c_str());
  }

  std::string path_;
};

// Shortcuts as the service writes them: every field it offers, long and Chinese paths.
std::vector<std::string> serviceWritten(const WorkFolder& work) {
  struct Written {
    std::wstring target, arguments, folder;
  };
  const Written kinds[] = {
      {L"C:\\windows\\system32\\notepad.exe", L"", L""},
      {L"D:\\游戏\\\U00020000 game.exe", L"--full", L"D:\\游戏"},
      {L"C:\\windows", L"", L""},
      {L"C:\\" + std::wstring(200, L'd') + L"\\" + std::wstring(40, L'f') + L".exe", L"", L""},
      {L"%SystemRoot%\\system32\\cmd.exe", std::wstring(300, L'a'), L"C:\\windows"},
  };
  std::vector<std::string> written;
  for (const Written& kind : kinds) {
    ComPtr<IShellLinkW> link;
    CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                     reinterpret_cast<void**>(link.put()));
    if (!link) continue;
    link->SetPath(kind.target.c_str());
    if (!kind.arguments.empty()) link->SetArguments(kind.arguments.c_str());
    if (!kind.folder.empty()) link->SetWorkingDirectory(kind.folder.c_str());
    link->SetDescription(L"说明");
    link->SetIconLocation(L"%SystemRoot%\\system32\\shell32.dll", 3);
    const std::string path = work.folder("written") + "written.lnk";
    if (SUCCEEDED(link.as<IPersistFile>()->Save(toWide(path).c_str(), TRUE))) {
      written.push_back(readWholeFile(path));
    }
  }
  return written;
}

// The accepted files of a run, written to its folder as they come and read by children.
struct Reading {
  std::string folder;
  std::size_t count = 0;   // files written
  std::size_t tried = 0;   // files read to their end or to a fault
  std::size_t faults = 0;

  void keep(const std::string& bytes, std::size_t folderChars) {
    if (checkShellLink(bytes, folderChars) != ShellLinkFault::None) return;
    WorkFolder::write(numbered(folder, count++), bytes);
  }
  // Reads the files not yet read, a child at a time, until they are done or the deadline.
  void readAll(Clock::time_point deadline) {
    while (tried < count) {
      const ChildRun run = runChild(folder, tried, count, false, deadline);
      if (run.outcome == Outcome::Done) tried = count;
      if (run.outcome == Outcome::Done || run.outcome == Outcome::OutOfTime) {
        tried = std::max(tried, run.reached);
        return;
      }
      ++faults;
      const std::string kept = numbered("fault-", run.reached);
      CopyFileW(toWide(numbered(folder, run.reached)).c_str(), toWide(kept).c_str(), FALSE);
      std::printf("the service %s on a file the check accepts, kept as %s\n",
                  run.outcome == Outcome::Hung ? "hung" : "crashed", kept.c_str());
      tried = run.reached + 1;
    }
  }
};

int parent(const Options& options) {
  const Clock::time_point began = Clock::now();
  ComApartment com;
  const WorkFolder work;
  const std::string accepted = work.folder("accepted");
  const std::size_t folderChars = toWide(accepted).size();

  // The detector first: a file the service is known to crash on, read without the check.
  if (!options.knownCrash.empty()) {
    const std::string known = work.folder("known");
    WorkFolder::write(numbered(known, 0), readWholeFile(options.knownCrash));
    const ChildRun run = runChild(known, 0, 1, true, Clock::now() + std::chrono::seconds(60));
    std::printf("the unchecked service on %s: %s\n", options.knownCrash.c_str(),
                run.outcome == Outcome::Crashed ? "crashed, as it should" : "did not crash");
    if (run.outcome != Outcome::Crashed) return 1;
  }

  std::vector<std::string> corpus, originals = serviceWritten(work);
  if (originals.empty()) {
    std::printf("the service wrote no shortcut\n");
    return 1;
  }
  for (const std::string& folder : options.folders) {
    for (std::string& bytes : filesIn(folder)) {
      if (checkShellLink(bytes) == ShellLinkFault::None) originals.push_back(bytes);
      corpus.push_back(std::move(bytes));
    }
  }
  Reading reading{accepted};
  for (const std::string& bytes : corpus) reading.keep(bytes, folderChars);
  const std::size_t fromCorpus = reading.count;
  // The corpus is read whole whatever the time; the damaged copies in batches while it lasts.
  reading.readAll(Clock::time_point::max());
  const Clock::time_point deadline = began + std::chrono::seconds(options.seconds);
  ShortcutMutations mutations(originals, MutationStart);
  std::size_t made = 0;
  while (made < options.mutations && Clock::now() < deadline) {
    for (std::size_t end = std::min(made + 500, options.mutations); made < end; ++made) {
      reading.keep(mutations.next(), folderChars);
    }
    reading.readAll(deadline);
  }
  const double seconds = std::chrono::duration<double>(Clock::now() - began).count();
  std::printf("%zu corpus files (%zu accepted by the check), %zu damaged copies of %zu shortcuts "
              "(%zu accepted): tried %zu accepted shortcut files in %.1f s%s, %zu crashes or "
              "hangs\n", corpus.size(), fromCorpus, made, originals.size(),
              reading.count - fromCorpus, reading.tried, seconds,
              made < options.mutations || reading.tried < reading.count ? " (the time ran out)" : "",
              reading.faults);
  return reading.faults == 0 ? 0 : 1;
}

Options parse(int argc, wchar_t** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::wstring arg = argv[i];
    if (arg == L"--seconds" && i + 1 < argc) {
      options.seconds = std::wcstol(argv[++i], nullptr, 10);
    } else if (arg == L"--mutations" && i + 1 < argc) {
      options.mutations = std::wcstoul(argv[++i], nullptr, 10);
    } else if (arg == L"--crashes" && i + 1 < argc) {
      options.knownCrash = fromWide(argv[++i]);
    } else {
      options.folders.push_back(fromWide(arg));
    }
  }
  return options;
}

}  // namespace
}  // namespace tavo::testing

int wmain(int argc, wchar_t** argv) {
  using namespace tavo::testing;
  if (argc > 1 && std::wstring(argv[1]) == L"--child") {
    if (argc < 6) return 2;
    return child(tavo::fromWide(argv[2]) + "\\", std::wcstoull(argv[3], nullptr, 10),
                 std::wcstoull(argv[4], nullptr, 10),
                 reinterpret_cast<HANDLE>(std::wcstoull(argv[5], nullptr, 10)),
                 argc > 6 && std::wstring(argv[6]) == L"--unchecked");
  }
  return parent(parse(argc, argv));
}
