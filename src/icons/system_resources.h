#pragma once
// Windows 10 1903 and later keep the icons of many system files in a resource-only file,
// %SystemRoot%\SystemResources\<file name>.mun, and the system file itself carries no icon
// group: shell32.dll's folder and drive icons and those of many system programs live there.
// The icon search takes a file's icon groups from its .mun file when the file has none.
#include <functional>
#include <string>
#include <string_view>

#include "icons/shared_bytes.h"

namespace tavo {

// Whether the bytes begin with "MZ", as every program and library does.
bool beginsWithMz(ByteView head);

// "<systemRoot>\SystemResources\<the file's name>.mun"; the name is what follows the last "\".
std::string munPath(std::string_view systemRoot, std::string_view file);

// Whether the image has a resource type named "图标组"; false when it holds no ".rsrc". When the
// head shows no type at all (its resource section lies beyond the head), the whole file is
// asked the same.
bool carriesIconGroup(const SharedBytes& head, const std::function<SharedBytes()>& wholeFile);

}  // namespace tavo
