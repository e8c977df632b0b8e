// What Windows reads from tavo.exe before running any of it: the version information that the
// file's properties and Task Manager show, and the manifest the loader applies to the process.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <cwctype>
#include <string>
#include <vector>

namespace {

// tavo.exe as Wine sees the host's file system (drive Z:).
std::wstring programPath() {
    std::wstring path = L"Z:";
    for (const char* c = TAVO_EXE; *c; ++c) path += *c == '/' ? L'\\' : static_cast<wchar_t>(*c);
    return path;
}

std::wstring wideAscii(const char* text) { return std::wstring(text, text + strlen(text)); }

struct VersionBlock {
    std::vector<unsigned char> bytes;

    template <typename T>
    const T* query(const std::wstring& path, UINT* length = nullptr) const {
        void* value = nullptr;
        UINT size = 0;
        if (!VerQueryValueW(bytes.data(), path.c_str(), &value, &size)) return nullptr;
        if (length) *length = size;
        return static_cast<const T*>(value);
    }
};

VersionBlock readVersion(const std::wstring& file) {
    DWORD ignored = 0;
    VersionBlock block;
    block.bytes.resize(GetFileVersionInfoSizeW(file.c_str(), &ignored));
    if (!block.bytes.empty() &&
        !GetFileVersionInfoW(file.c_str(), 0, static_cast<DWORD>(block.bytes.size()),
                             block.bytes.data())) {
        block.bytes.clear();
    }
    return block;
}

TEST(ProgramVersion, NumbersAndTextsReadBackAsTheFilePropertiesShowThem) {
    VersionBlock block = readVersion(programPath());
    ASSERT_FALSE(block.bytes.empty()) << GetLastError();

    const auto* fixed = block.query<VS_FIXEDFILEINFO>(L"\\");
    ASSERT_NE(fixed, nullptr);
    EXPECT_EQ(fixed->dwSignature, 0xFEEF04BDu);
    const DWORD high = MAKELONG(TAVO_VERSION_MINOR, TAVO_VERSION_MAJOR);
    const DWORD low = MAKELONG(0, TAVO_VERSION_PATCH);
    EXPECT_EQ(fixed->dwFileVersionMS, high);
    EXPECT_EQ(fixed->dwFileVersionLS, low);
    EXPECT_EQ(fixed->dwProductVersionMS, high);
    EXPECT_EQ(fixed->dwProductVersionLS, low);
    EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_APP));

    // The texts are found through the language and code page the block announces.
    UINT length = 0;
    const auto* translation = block.query<WORD>(L"\\VarFileInfo\\Translation", &length);
    ASSERT_NE(translation, nullptr);
    ASSERT_EQ(length, 4u);
    EXPECT_EQ(translation[0], 0x0804);  // Simplified Chinese
    EXPECT_EQ(translation[1], 1200);    // UTF-16

    const std::wstring version = wideAscii(TAVO_VERSION);
    const struct {
        const wchar_t* key;
        std::wstring text;
    } texts[] = {
        {L"ProductName", L"Tavo菜单工具"},
        {L"FileDescription", L"Tavo菜单工具 程序启动器"},
        {L"FileVersion", version},
        {L"ProductVersion", version},
        {L"OriginalFilename", L"tavo.exe"},
    };
    for (const auto& t : texts) {
        const auto* text = block.query<wchar_t>(std::wstring(L"\\StringFileInfo\\080404b0\\") + t.key,
                                                &length);
        ASSERT_NE(text, nullptr) << t.key;
        // The length counts the terminating zero; a second one would show in Explorer's copy.
        EXPECT_EQ(std::wstring(text, length), t.text + L'\0') << t.key;
    }
}

struct ActivationContext {
    HANDLE handle = INVALID_HANDLE_VALUE;
    ~ActivationContext() {
        if (handle != INVALID_HANDLE_VALUE) ReleaseActCtx(handle);
    }
};

// Where comctl32.dll is loaded from in the active context: the side-by-side store holds the
// version 6 controls, system32 the old ones (Wine reports 5.81 from both, so the place tells).
std::wstring commonControlsFile() {
    HMODULE module = LoadLibraryW(L"comctl32.dll");
    if (!module) return L"";
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(module, path, MAX_PATH);
    FreeLibrary(module);
    std::wstring lower = path;
    for (wchar_t& c : lower) c = towlower(c);
    return lower;
}

bool isCommonControls6(const std::wstring& file) {
    return file.find(L"\\winsxs\\") != std::wstring::npos &&
           file.find(L"microsoft.windows.common-controls_") != std::wstring::npos &&
           file.find(L"_6.0.") != std::wstring::npos;
}

constexpr const wchar_t* kSettings2005 = L"http://schemas.microsoft.com/SMI/2005/WindowsSettings";
constexpr const wchar_t* kSettings2016 = L"http://schemas.microsoft.com/SMI/2016/WindowsSettings";

// A windows setting of the manifest, empty when it is not declared in that namespace.
std::wstring setting(HANDLE context, const wchar_t* space, const wchar_t* name) {
    wchar_t value[64] = {};
    SIZE_T written = 0;
    if (!QueryActCtxSettingsW(0, context, space, name, value, 64, &written)) return L"";
    return value;
}

TEST(ProgramManifest, TheLoaderTakesItWithCommonControls6AndLongPaths) {
    const std::wstring path = programPath();
    ACTCTXW request{sizeof request};
    request.dwFlags = ACTCTX_FLAG_RESOURCE_NAME_VALID;
    request.lpSource = path.c_str();
    request.lpResourceName = MAKEINTRESOURCEW(1);  // the manifest a process starts with
    ActivationContext context;
    context.handle = CreateActCtxW(&request);
    ASSERT_NE(context.handle, INVALID_HANDLE_VALUE) << GetLastError();

    // This test program has no manifest: it gets the old controls, tavo.exe the new ones.
    EXPECT_FALSE(isCommonControls6(commonControlsFile())) << commonControlsFile();
    ULONG_PTR cookie = 0;
    ASSERT_TRUE(ActivateActCtx(context.handle, &cookie));
    const std::wstring file = commonControlsFile();
    DeactivateActCtx(0, cookie);
    EXPECT_TRUE(isCommonControls6(file)) << file;

    EXPECT_EQ(setting(context.handle, kSettings2016, L"longPathAware"), L"true");
    // Declared only together with a layout that scales by the screen's dpi.
    EXPECT_EQ(setting(context.handle, kSettings2005, L"dpiAware"),
              TAVO_DPI_AWARE ? L"true/pm" : L"");
    EXPECT_EQ(setting(context.handle, kSettings2016, L"dpiAwareness"),
              TAVO_DPI_AWARE ? L"PerMonitorV2, PerMonitor" : L"");
}

}  // namespace
