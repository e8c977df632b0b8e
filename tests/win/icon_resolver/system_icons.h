#pragma once
// The system's own view of a file's icon groups, through its resource loader: an independent
// account of what our reader and extraction should find.
#include <windows.h>

#include <string>
#include <vector>

#include "icons/byte_reader.h"
#include "platform/win32/handles.h"

namespace tavo::test {

class SystemIcons {
 public:
  explicit SystemIcons(const std::string& path);

  // The icon groups in the order the system enumerates them.
  std::size_t groupCount() const { return groups_.size(); }
  // The resource number of the group at a 1-based position; 0 for a named group.
  int groupNumber(std::size_t position) const;
  // The image of the group at a 1-based position whose group entry is 48 pixels wide with 32
  // bits; empty when it has none.
  Bytes image48x32(std::size_t position) const;

 private:
  static HMODULE noModule() { return nullptr; }
  UniqueHandle<HMODULE, FreeLibrary, noModule> module_;
  std::vector<std::wstring> groups_;  // names; "#123" for numbered ones
};

// The pixel size of an icon made by the system from an icon image; 0 when it cannot make one.
int systemIconSize(ByteView image);

}  // namespace tavo::test
