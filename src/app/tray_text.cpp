#include "app/tray_text.h"

#include "text/gbk_scan.h"

namespace tavo {

std::string trayTooltip(std::string_view windowText) {
  constexpr std::size_t MaxBytes = 62;
  const std::string full = "名称：" + std::string(windowText) + std::string(AboutText);
  std::size_t end = 0;
  while (end < full.size()) {
    const std::size_t next = end + unitLength(full, end);
    if (next > MaxBytes) break;
    end = next;
  }
  return full.substr(0, end);
}

}  // namespace tavo
