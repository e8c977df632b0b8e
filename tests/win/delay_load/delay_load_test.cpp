// DLLs loaded at the first call. A call into a DLL that is not there, or a function its DLL does
// not export, runs in a child process (this program again, told by TAVO_DELAY_LOAD_CALL which
// call to make), since the failure ends the process: the test reads the message box the child
// shows, closes it and reads the child's exit code.
#include <windows.h>
#include <wininet.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/win32/wide_text.h"

extern "C" int tavoAbsentCall();
extern "C" int TavoAbsentFunction();

namespace {

constexpr char CallVariable[] = "TAVO_DELAY_LOAD_CALL";

TEST(DelayLoad, TheDllLoadsAtTheFirstCallAndTheCallWorks) {
  ASSERT_EQ(GetModuleHandleW(L"wininet.dll"), nullptr);
  SYSTEMTIME time{};
  time.wYear = 2026, time.wMonth = 12, time.wDay = 17, time.wDayOfWeek = 4, time.wHour = 20;
  char text[INTERNET_RFC1123_BUFSIZE + 1] = {};
  ASSERT_TRUE(InternetTimeFromSystemTimeA(&time, INTERNET_RFC1123_FORMAT, text, sizeof text));
  EXPECT_STREQ(text, "Thu, 17 Dec 2026 20:00:00 GMT");
  EXPECT_NE(GetModuleHandleW(L"wininet.dll"), nullptr);
}

// The child's part: makes the call named in the variable; the failure ends the process.
TEST(DelayLoadChild, MakesTheCallItIsToldTo) {
  const char* call = std::getenv(CallVariable);
  if (call == nullptr) GTEST_SKIP() << "run by DelayLoad.AMissing... tests only";
  const std::string which = call;
  if (which == "dll") std::exit(tavoAbsentCall());
  if (which == "function") std::exit(TavoAbsentFunction());
}

struct Child {
  PROCESS_INFORMATION info{};
  ~Child() {
    if (info.hProcess) {
      TerminateProcess(info.hProcess, 1);
      CloseHandle(info.hProcess);
      CloseHandle(info.hThread);
    }
  }
};

bool startChild(const char* call, Child& child) {
  wchar_t self[MAX_PATH];
  GetModuleFileNameW(nullptr, self, MAX_PATH);
  std::wstring command = L"\"" + std::wstring(self) +
                         L"\" --gtest_filter=DelayLoadChild.MakesTheCallItIsToldTo";
  SetEnvironmentVariableA(CallVariable, call);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  const bool started = CreateProcessW(self, command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                                      nullptr, &startup, &child.info) != FALSE;
  SetEnvironmentVariableA(CallVariable, nullptr);
  return started;
}

struct BoxSearch {
  DWORD process;
  HWND box;
};

BOOL CALLBACK findBox(HWND window, LPARAM searchAddress) {
  auto* search = reinterpret_cast<BoxSearch*>(searchAddress);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  wchar_t cls[16] = {};
  GetClassNameW(window, cls, 16);
  // Visible: its texts are in place.
  if (owner != search->process || std::wstring(cls) != L"#32770" || !IsWindowVisible(window)) {
    return TRUE;
  }
  search->box = window;
  return FALSE;
}

// The text of the child's message box, which is then closed; empty when none showed in 20 s.
std::string boxTextOf(const Child& child) {
  BoxSearch search{child.info.dwProcessId, nullptr};
  for (int waited = 0; waited < 2000 && search.box == nullptr; ++waited) {
    EnumWindows(findBox, reinterpret_cast<LPARAM>(&search));
    if (search.box == nullptr) Sleep(10);
  }
  if (search.box == nullptr) return {};
  std::wstring text;  // of every control in the box (the message's control differs by system)
  EnumChildWindows(
      search.box,
      [](HWND control, LPARAM textAddress) {
        wchar_t part[1024] = {};
        GetWindowTextW(control, part, 1024);
        *reinterpret_cast<std::wstring*>(textAddress) += std::wstring(part) + L"\n";
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&text));
  PostMessageW(search.box, WM_COMMAND, IDOK, 0);
  return tavo::fromWide(text);
}

TEST(DelayLoad, AMissingDllOrFunctionIsToldByNameAndEndsTheProgram) {
  struct Case {
    const char* call;
    const char* named;
    DWORD exitCode;
  };
  for (const Case& c : {Case{"dll", "tavo-absent.dll", 0xC06D007Eu},
                        Case{"function", "kernel32.dll 中的 TavoAbsentFunction", 0xC06D007Fu}}) {
    SCOPED_TRACE(c.call);
    Child child;
    ASSERT_TRUE(startChild(c.call, child));
    const std::string text = boxTextOf(child);
    EXPECT_NE(text.find(c.named), std::string::npos) << text;
    ASSERT_EQ(WaitForSingleObject(child.info.hProcess, 20000), WAIT_OBJECT_0);
    DWORD code = 0;
    GetExitCodeProcess(child.info.hProcess, &code);
    EXPECT_EQ(code, c.exitCode);
  }
}

}  // namespace
