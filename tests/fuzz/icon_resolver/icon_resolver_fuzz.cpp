// Any bytes through the icon resolver over an in-memory platform: the bytes are the path's own
// file, the library an association names, shell32.dll (and the .mun files that stand in for
// them when they carry no icon group) and the icon file split directly; a few of them choose
// the path's extension, the association's value and the folder's desktop.ini and give the
// index text; the image chosen for a larger screen is resampled. Besides faults and hangs, it
// stops on an icon that is malformed, or larger than the input can account for, on a resampled
// picture not of the asked side, and on any file written.
#include <cstddef>
#include <cstdint>
#include <string>

#include "generated/builtin_pictures.h"
#include "icons/icon_choice.h"
#include "icons/icon_resolver.h"
#include "icons/sized_icon_picture.h"
#include "memory_platform.h"

namespace {

using namespace tavo;

constexpr const char* kExtensions[] = {"exe", "ico", "cur", "tav", "dll", "bin"};

std::string associationValue(std::uint8_t choice, const std::string& index) {
    switch (choice % 8) {
    case 0: return "%1";
    case 1: return "C:\\f\\lib.dll," + index;
    case 2: return "shell32.dll," + index;
    case 3: return "%SystemRoot%\\System32\\shell32.dll," + index;
    case 4: return "\"C:\\f\\lib.dll\" \"%1\"";
    case 5: return "@" + index;
    case 6: return index;
    default: return "";
    }
}

std::string desktopIni(std::uint8_t choice, const std::string& index) {
    switch (choice % 6) {
    case 0: return "IconResource=lib.dll," + index;
    case 1: return "IconResource=.\\x.ico";
    case 2: return "IconFile=lib.dll\r\nIconIndex=" + index;
    case 3: return "IconResource=" + index;
    case 4: return "IconResource=%SystemRoot%\\System32\\shell32.dll," + index;
    default: return "";
    }
}

void check(const IconImage& icon, std::size_t inputSize, const test::MemoryPlatform& platform) {
    std::size_t bound = std::max<std::size_t>(DefaultDocumentIcon.size(), 22 + inputSize);
    bool header = icon.size() >= 22 && icon[2] == 1 && icon[4] == 1 && icon[18] == 22;
    if (!header || icon.size() > bound) __builtin_trap();
    if (platform.filesWritten != 0) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Bytes input(data, data + size);
    std::uint8_t first = size > 0 ? data[0] : 0;
    std::uint8_t second = size > 1 ? data[1] : 0;
    std::size_t indexLength = std::min<std::size_t>(second >> 4, size > 2 ? size - 2 : 0);
    std::string index(reinterpret_cast<const char*>(data) + std::min<std::size_t>(2, size),
                      indexLength);

    test::MemoryPlatform platform;
    platform.setVariable("SYSTEMROOT", "C:\\W");
    platform.setVariable("Temp", "C:\\T");
    for (const char* type : {"exe", "ico", "cur"}) {
        platform.setRegistry(std::string(".") + type + "\\", "iconfile");
    }
    platform.setRegistry("iconfile\\DefaultIcon\\", "%1");
    platform.setRegistry(".tav\\", "tavfile");
    platform.setRegistry("tavfile\\DefaultIcon\\", associationValue(first >> 3, index));
    const std::string target = std::string("C:\\f\\x.") + kExtensions[first % 6];
    platform.addFile(target, input);
    platform.addFile("C:\\f\\lib.dll", input);
    platform.addFile("C:\\W\\System32\\shell32.dll", input);
    // Where the input carries no icon group, its groups are looked for in the .mun file.
    platform.addFile("C:\\W\\SystemResources\\shell32.dll.mun", input);
    platform.addFile("C:\\W\\SystemResources\\x.exe.mun", input);
    std::string ini = desktopIni(second, index);
    if (!ini.empty()) {
        ini = "[.ShellClassInfo]\r\n" + ini;
        platform.addFile("C:\\f\\desktop.ini", Bytes(ini.begin(), ini.end()));
    }

    IconResolver resolver(platform.services());
    for (const char* path : {target.c_str(), "C:\\f", "C:\\"}) {
        check(resolver.resolve(path), size, platform);
    }
    if (resolver.splitIcon(shareBytes(input)) > 0) {
        const IconEntry& chosen =
            resolver.entries()[chooseIconEntry(resolver.entries(), kGridIconPixels, [] {}) - 1];
        check(chosen.bytes(), size, platform);
        // The picture for a screen above 96 dpi: the chosen image read and resampled by the
        // launcher itself, or left as it is.
        const int pixels = 49 + second;
        const IconEntry& larger =
            resolver.entries()[chooseIconEntry(resolver.entries(), pixels, [] {}) - 1];
        const IconImage icon = larger.bytes();
        const IconImage sized = sizedIconPicture(icon, pixels, {});
        if (sized != icon && !isBitmapIconOfSide(sized, iconPictureSide(pixels))) __builtin_trap();
    }
    return 0;
}
