#include "app/win32/run_history_file.h"

#include <chrono>
#include <string>

#include "app/win32/launcher.h"
#include "app/win32/main_catalogue_view.h"
#include "catalogue/run_counts_file.h"
#include "platform/win32/file_swap.h"
#include "platform/win32/own_files_folder.h"
#include "platform/win32/whole_file.h"

namespace tavo {
namespace {

constexpr char SaveFailedText[] = "无法保存运行次数：%s\n启动器照常工作，但关闭后这次的运行次数不会保留。";

std::int64_t secondsSince1970() {
  const auto since = std::chrono::system_clock::now().time_since_epoch();
  return std::chrono::duration_cast<std::chrono::seconds>(since).count();
}

}  // namespace

void openRunHistory(Launcher& l, const std::string& ownFolder) {
  const std::string path = ownFilePath(ownFolder, RunCountsFileName);
  HWND window = l.window;
  l.runs.open(
      readWholeFile(path, MaxRunCountsFileBytes), secondsSince1970,
      [path](std::string_view bytes) { return replaceWholeFile(path, bytes); },
      [window, path] {
        std::string text = SaveFailedText;
        text.replace(text.find("%s"), 2, path.empty() ? "tavo-runs.txt" : path);
        showProgramMessage(window, text);
      });
}

}  // namespace tavo
