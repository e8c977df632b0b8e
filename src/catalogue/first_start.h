#pragma once
// A first start: none of the four category folders holds an entry yet. The grid then shows a
// short hint of how programs come in instead of a bare frame, until the first entry is shown.
#include <string_view>

#include "catalogue/catalogue_services.h"
#include "catalogue/category_store.h"

namespace tavo {

inline constexpr std::string_view FirstStartHint =
    "这里还没有程序\n"
    "把程序或快捷方式拖到这里，\n"
    "或在空白处点右键 → 自动扫描 / 手动添加";

// True when no category folder holds a shortcut file (a folder not made yet holds none).
bool noEntryInAnyCategory(const CategoryStore& store, ShortcutFiles& files);

}  // namespace tavo
