// What the program does when a DLL it loads at the first call (see tavo_delay_load in
// cmake/Tavo.cmake) cannot be loaded, or lacks the function called: it says which, in a plain
// system message box (user32 only, since the toolkit's own boxes need GDI+, which may be the
// DLL that is missing), and ends with the code the platform's delay-load helper raises for it
// (0xC06D007E, 0xC06D007F). Without this hook the helper raises an exception that nothing
// handles, and the launcher would vanish without a word, or a worker thread would take the
// process down with it at some later moment.
#include <windows.h>
#include <delayimp.h>

#include <string>

#include "platform/win32/wide_text.h"

namespace {

std::string calledName(const DelayLoadInfo& info) {
  if (info.dlp.fImportByName) return info.dlp.szProcName ? info.dlp.szProcName : "?";
  std::string ordinal = "#";
  ordinal += std::to_string(info.dlp.dwOrdinal);
  return ordinal;
}

FARPROC WINAPI delayLoadFailed(unsigned notice, PDelayLoadInfo info) {
  if (info == nullptr || (notice != dliFailLoadLib && notice != dliFailGetProc)) return nullptr;
  const std::string dll = info->szDll ? info->szDll : "?";
  std::string text = "Tavo菜单工具无法使用系统文件 " + dll;
  if (notice == dliFailGetProc) text += " 中的 " + calledName(*info);
  text += "，程序将结束。\n请确认这台电脑的 Windows 完整（Windows 7 或更新的版本）。";
  MessageBoxW(nullptr, tavo::toWide(text).c_str(), tavo::toWide("Tavo菜单工具").c_str(),
              MB_OK | MB_ICONERROR | MB_SETFOREGROUND | MB_TASKMODAL);
  const DWORD code = notice == dliFailLoadLib ? ERROR_MOD_NOT_FOUND : ERROR_PROC_NOT_FOUND;
  ExitProcess(VcppException(ERROR_SEVERITY_ERROR, code));
}

}  // namespace

extern "C" {
PfnDliHook __pfnDliFailureHook2 = delayLoadFailed;
}
