#include "icons/system_resources.h"

#include "icons/icon_images.h"
#include "icons/section_info.h"
#include "text/gbk_scan.h"

namespace tavo {

bool beginsWithMz(ByteView head) { return head.size() >= 2 && head[0] == 'M' && head[1] == 'Z'; }

std::string munPath(std::string_view systemRoot, std::string_view file) {
    std::size_t slash = findLastText(file, "\\");
    std::string_view name = slash == npos ? file : file.substr(slash + 1);
    std::string path(systemRoot);
    path.append("\\SystemResources\\").append(name).append(".mun");
    return path;
}

bool carriesIconGroup(const SharedBytes& head, const std::function<SharedBytes()>& wholeFile) {
    if (!findSectionName(head.bytes)) return false;
    SectionInfo info = parseSection(head);
    if (info.typeCount == 0) {
        const SharedBytes whole = wholeFile();
        if (!findSectionName(whole.bytes)) return false;
        info = parseSection(whole);
    }
    return firstTypeNamed(info, "图标组") != 0;
}

}  // namespace tavo
