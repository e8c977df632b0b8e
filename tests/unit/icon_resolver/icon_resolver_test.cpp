// The icon resolver over an in-memory platform: the steps of the search in their order, with
// the launcher's own quirks, and the choice of the image shown.
#include <gtest/gtest.h>

#include "generated/builtin_pictures.h"
#include "icon_fixtures.h"
#include "icons/file_reads.h"
#include "icons/icon_resolver.h"
#include "memory_platform.h"

namespace tavo {
namespace {

using test::icon;
using test::iconFile;
using test::TestGroup;
using test::TestIcon;

constexpr const char* kShell32 = "C:\\Windows\\System32\\shell32.dll";
constexpr const char* kIcons = "C:\\lib\\icons.dll";
constexpr int kShellGroups = 130;

IconImage builtIn(std::span<const std::uint8_t> icon) {
    return IconImage(icon.begin(), icon.end());
}

// The image of a resolved icon (after its 22-byte header).
Bytes imageOf(const IconImage& icon) { return Bytes(icon.begin() + 22, icon.end()); }

// What a resolved icon shows, for messages that a person can read: one of the built-in icons,
// or the marked image of a file made here (its mark and width).
std::string whatIs(const IconImage& icon) {
    if (icon == builtIn(DefaultDocumentIcon)) return "document";
    if (icon == builtIn(DefaultProgramIcon)) return "program";
    Bytes image = imageOf(icon);
    if (image.size() <= 40) return "a short image";
    return "mark " + std::to_string(image[40]) + " at " + std::to_string(ByteReader(image).u32(4));
}

std::string mark(int p, int size = 32) {
    return "mark " + std::to_string(p) + " at " + std::to_string(size);
}

// The image that marks group position p of the files made here.
Bytes marker(int p, std::uint8_t size = 32) {
    return test::bitmapImage(size, 32, static_cast<std::uint8_t>(p));
}

// Groups at positions 1..count, numbered 2, 4, 6..., each one image marked with its position.
Bytes markedGroups(int count, const test::TestLayout& layout = {}) {
    std::vector<TestGroup> groups;
    for (int p = 1; p <= count; ++p) {
        groups.push_back(
            {{static_cast<std::uint16_t>(2 * p), {}}, {TestIcon{32, 32, 1, 32, marker(p)}}});
    }
    return test::peWithGroups(groups, {}, layout);
}

class Resolver : public testing::Test {
protected:
    void SetUp() override {
        platform.setVariable("SYSTEMROOT", "C:\\Windows");
        platform.setVariable("Temp", "C:\\Temp");
        platform.addFolder("C:\\Temp");
        // Like the system's, this shell32.dll keeps its groups beyond the 5 MiB head.
        test::TestLayout far;
        far.rawPointer = 6 << 20;
        platform.addFile(kShell32, markedGroups(kShellGroups, far));
        platform.addFile(kIcons, markedGroups(5));
        for (const char* type : {"exe", "ico", "cur"}) {
            platform.setRegistry(std::string(".") + type + "\\", std::string(type) + "file");
            platform.setRegistry(std::string(type) + "file\\DefaultIcon\\", "%1");
        }
        platform.setRegistry(".tav\\", "tavfile");
    }

    // Nothing is written: no temporary file to outlive a call or to share with another launcher.
    void TearDown() override { EXPECT_EQ(platform.filesWritten, 0); }

    void setTavIcon(const std::string& value) {
        platform.setRegistry("tavfile\\DefaultIcon\\", value);
    }

    // An executable whose first group is [16/24, 32/32, 48/1] and second [48/32].
    Bytes program() {
        return test::peWithGroups(
            {{{1, {}}, {icon(16, 24), TestIcon{32, 32, 1, 32, marker(1)}, icon(48, 1)}},
             {{2, {}}, {TestIcon{48, 48, 1, 32, marker(2, 48)}}}});
    }

    test::MemoryPlatform platform;
    IconResolver resolver{platform.services()};
};

TEST_F(Resolver, IconAndCursorFilesAreReadRawAndTheirImagesChosen) {
    platform.addFile("C:\\p\\many.ico",
                     iconFile({icon(16, 32), icon(32, 32), icon(48, 24),
                               TestIcon{48, 48, 1, 32, marker(9, 48)}, icon(48, 32)}));
    EXPECT_EQ(whatIs(resolver.resolve("C:\\p\\many.ico")), mark(9, 48));
    EXPECT_EQ(resolver.entries().size(), 5u);  // the source was the whole file

    // A cursor's hot spot stands in the depth fields: the first image, with type 1.
    Bytes arrow = test::bitmapImage(32, 1, 3);
    platform.addFile("C:\\p\\arrow.cur",
                     iconFile({TestIcon{32, 32, 5, 7, arrow}, TestIcon{48, 48, 2, 2, {1}}}, 2));
    IconImage cursor = resolver.resolve("C:\\p\\arrow.cur");
    ByteReader header(ByteView(reinterpret_cast<const std::uint8_t*>(cursor.data()), 22));
    EXPECT_EQ(header.u16(2), 1);
    EXPECT_EQ(header.u16(10), 5);
    EXPECT_EQ(header.u16(12), 7);
    EXPECT_EQ(imageOf(cursor), arrow);

    platform.addFile("C:\\p\\tiny.ico", {0, 0, 1});
    platform.addFile("C:\\p\\none.ico", iconFile({}));
    EXPECT_EQ(whatIs(resolver.resolve("C:\\p\\tiny.ico")), "document");
    EXPECT_EQ(whatIs(resolver.resolve("C:\\p\\none.ico")), "document");
}

// A screen above 96 dpi asks for a larger picture: the file's own larger 32-bit image when it
// has one, from a raw icon file and from a program's group alike; the built-in icons are what
// they are, for the caller to scale.
TEST_F(Resolver, ALargerSizeTakesTheNearestLarger32BitImageOfTheSameSource) {
    TestIcon big{0, 0, 1, 32, test::bitmapImage(256, 32, 7)};
    platform.addFile("C:\\p\\sizes.ico",
                     iconFile({icon(16, 32), icon(32, 32), TestIcon{48, 48, 1, 32, marker(4, 48)},
                               icon(64, 24), big}));
    platform.addFile("C:\\apps\\big.exe",
                     test::peWithGroups({{{1, {}}, {TestIcon{48, 48, 1, 32, marker(2, 48)}, big}}}));
    platform.addFile("C:\\apps\\small.exe",
                     test::peWithGroups({{{1, {}}, {TestIcon{48, 48, 1, 32, marker(3, 48)}}}}));
    struct Case {
        const char* path;
        int pixels;
        std::string shown;
    };
    for (const Case& c : {Case{"C:\\p\\sizes.ico", 48, mark(4, 48)},
                          Case{"C:\\p\\sizes.ico", 72, mark(7, 256)},
                          Case{"C:\\p\\sizes.ico", 60, mark(7, 256)},  // the 64 has 24 bits
                          Case{"C:\\apps\\big.exe", 48, mark(2, 48)},
                          Case{"C:\\apps\\big.exe", 96, mark(7, 256)},
                          Case{"C:\\apps\\small.exe", 72, mark(3, 48)},  // no larger image
                          Case{"C:\\p\\missing.txt", 72, "document"}}) {
        EXPECT_EQ(whatIs(resolver.resolve(c.path, c.pixels)), c.shown) << c.path << " " << c.pixels;
    }
}

TEST_F(Resolver, ExecutablesGiveTheirFirstGroupOrTheProgramIcon) {
    platform.addFile("C:\\apps\\tool.exe", program());
    EXPECT_EQ(whatIs(resolver.resolve("C:\\apps\\tool.exe")), mark(1));  // the 32/32 image

    Bytes noGroups =
        test::buildImage({test::numberedType(16, {test::numberedResource(1, {1, 2, 3})})});
    platform.addFile("C:\\apps\\bare.exe", noGroups);
    EXPECT_EQ(whatIs(resolver.resolve("C:\\apps\\bare.exe")), "program");
    // Begins with "MZ" but is not named as an extraction source: nothing can be extracted.
    platform.addFile("C:\\apps\\tool.bin", program());
    EXPECT_EQ(whatIs(resolver.resolve("C:\\apps\\tool.bin")), "program");

    // Without any association for .exe (as in a fresh Wine prefix) the last step finds it.
    platform.setRegistry(".exe\\", "");
    EXPECT_EQ(whatIs(resolver.resolve("C:\\apps\\tool.exe")), mark(1));
}

TEST_F(Resolver, AnIndexIsAPositionOrMinusAGroupsNumber) {
    platform.addFile("C:\\d\\a.tav", {'x'});
    struct Case {
        const char* location;
        std::string shown;
    };
    for (const Case& c :
         {Case{"C:\\lib\\icons.dll,1", mark(2)}, Case{"C:\\lib\\icons.dll,-8", mark(4)},
          Case{"\"C:\\lib\\icons.dll\",0", mark(1)}, Case{"@C:\\lib\\icons.dll,-2", mark(1)},
          Case{"C:\\lib\\icons.dll,%4%", mark(5)}, Case{"C:\\lib\\icons.dll,1.9", mark(2)},
          Case{"C:\\lib\\icons.dll,３", mark(4)},    // full-width digits read
          Case{"C:\\lib\\icons.dll,5", "document"},  // beyond the last group
          Case{"C:\\lib\\icons.dll,-3", "document"}, Case{"C:\\lib\\icons.dll,1e30", "document"},
          // Found in the system folder by its bare name; its groups lie beyond the
          // head, so only the whole-file retry finds them.
          Case{"shell32.dll,3", mark(4)}, Case{"%SystemRoot%\\System32\\shell32.dll,-16", mark(8)},
          Case{"C:\\lib\\gone.dll,1", "document"}}) {
        setTavIcon(c.location);
        EXPECT_EQ(whatIs(resolver.resolve("C:\\d\\a.tav")), c.shown) << c.location;
    }
    EXPECT_LE(platform.largestRead, kWholeFileBytes);
}

TEST_F(Resolver, WalksPauseForMessagesWhereTheLauncherAlwaysHas) {
    platform.addFile("C:\\d\\a.tav", {'x'});
    struct Case {
        const char* location;
        int pauses;
    };
    // The type "图标" before "图标组" pauses once; the name search pauses for each group whose
    // name differs (the group named 8 is the fourth); the walk over the one 32-pixel image of
    // the result pauses once, as it does not end there.
    for (const Case& c :
         {Case{"C:\\lib\\icons.dll,-8", 1 + 3 + 1}, Case{"C:\\lib\\icons.dll,3", 1 + 1},
          Case{"C:\\lib\\icons.dll,-7", 1 + 5}}) {
        setTavIcon(c.location);
        platform.messagesProcessed = 0;
        resolver.resolve("C:\\d\\a.tav");
        EXPECT_EQ(platform.messagesProcessed, c.pauses) << c.location;
    }
    // A folder's icon by name does not pause; only the walk over its image does.
    platform.addFile("C:\\f\\desktop.ini",
                     test::bytesOf("[.ShellClassInfo]\r\nIconResource=C:\\lib\\icons.dll,-8\r\n"));
    platform.messagesProcessed = 0;
    EXPECT_EQ(whatIs(resolver.resolve("C:\\f")), mark(4));
    EXPECT_EQ(platform.messagesProcessed, 1);
}

TEST_F(Resolver, ValuesWithoutIndexNameAFileOrThePathItself) {
    platform.addFile("C:\\apps\\editor.exe", program());
    platform.addFile("C:\\d\\a.tav", {'x'});
    // Of class tavfile too, and named so that extraction accepts it.
    platform.setRegistry(".tavexe\\", "tavfile");
    platform.addFile("C:\\d\\prog.tavexe", program());
    platform.addFile("C:\\d\\notes.txt", {'n'});
    platform.addFile("C:\\Windows\\System32\\sys.dll", program());
    struct Case {
        const char* value;
        const char* path;
        std::string shown;
    };
    for (const Case& c : {
             Case{"C:\\apps\\editor.exe", "C:\\d\\a.tav", mark(1)},
             Case{"sys.dll", "C:\\d\\a.tav", mark(1)},
             // The named file exists but holds no resources: the path's own groups.
             Case{"C:\\d\\notes.txt", "C:\\d\\prog.tavexe", mark(1)},
             Case{"%1", "C:\\d\\prog.tavexe", mark(1)},
             // A quoted program names the program, even where a value has arguments.
             Case{"\"C:\\apps\\editor.exe\" \"%1\"", "C:\\d\\a.tav", mark(1)},
             Case{"", "C:\\d\\a.tav", "document"},
             Case{"a,b,c", "C:\\d\\a.tav", "document"},
         }) {
        setTavIcon(c.value);
        EXPECT_EQ(whatIs(resolver.resolve(c.path)), c.shown) << c.value;
    }
    // "%1" is the path itself, not a file of that name in the current or the system folder.
    Bytes other = test::peWithGroups({{{1, {}}, {TestIcon{32, 32, 1, 32, marker(77)}}}});
    platform.addFile("%1", other);
    platform.addFile("C:\\Windows\\System32\\%1", other);
    platform.addFile("C:\\d\\pic.ico", iconFile({TestIcon{48, 48, 1, 32, marker(5, 48)}}));
    platform.setRegistry("icofile\\DefaultIcon\\", "%1");
    setTavIcon("%1");
    EXPECT_EQ(whatIs(resolver.resolve("C:\\d\\prog.tavexe")), mark(1));
    EXPECT_EQ(whatIs(resolver.resolve("C:\\d\\pic.ico")), mark(5, 48));
    EXPECT_EQ(whatIs(resolver.resolve("C:\\apps\\editor.exe")), mark(1));

    // Without "DefaultIcon" the open command stands in: the program it starts gives the icon.
    setTavIcon("");
    platform.addFile("C:\\Program Files\\App\\app.exe", program());
    for (const char* command : {
             "C:\\apps\\editor.exe",
             "\"C:\\Program Files\\App\\app.exe\" \"%1\"",  // the usual form
             "\"C:\\Program Files\\App\\app.exe\" %1",
             "\"sys.dll\" /open \"%1\"",                      // found in the system folder
         }) {
        platform.setRegistry("tavfile\\shell\\open\\command\\", command);
        EXPECT_EQ(whatIs(resolver.resolve("C:\\d\\a.tav")), mark(1)) << command;
    }
}

TEST_F(Resolver, FoldersWithoutDesktopIniGetTheSystemsFolderOrDriveIcon) {
    platform.addFolder("C:\\Users\\me");
    platform.addFolder("D:");
    EXPECT_EQ(whatIs(resolver.resolve("C:\\")), mark(80));
    EXPECT_EQ(whatIs(resolver.resolve("D:")), mark(80));
    EXPECT_EQ(whatIs(resolver.resolve("C:\\Users\\me")), mark(127));
    EXPECT_EQ(whatIs(resolver.resolve("C:\\Users\\me\\")), mark(127));
}

TEST_F(Resolver, DesktopIniNamesTheFolderIcon) {
    platform.addFile("C:\\f\\pics\\folder.ico",
                     iconFile({TestIcon{48, 48, 1, 32, marker(42, 48)}}));
    platform.addFile("C:\\f\\icons.dll", markedGroups(3));
    platform.addFile("C:\\Program Files\\app\\app.dll", markedGroups(3));
    platform.setVariable("ProgramFiles", "C:\\Program Files");
    struct Case {
        const char* ini;
        std::string shown;
    };
    for (const Case& c : {
             Case{"IconResource=.\\pics\\folder.ico,0", mark(42, 48)},
             Case{"IconResource=C:\\lib\\icons.dll", mark(1)},          // no index: 0
             Case{"IconResource=C:\\lib\\icons.dll,-6", mark(3)},
             Case{"IconResource=icons.dll,2", mark(3)},                 // a bare name in the folder
             Case{"IconResource=%ProgramFiles%\\app\\app.dll,1", mark(2)},
             Case{"IconResource=C:\\gone.dll,5", mark(6)},              // shell32.dll, same index
             Case{"IconFile=pics\\folder.ico\r\nIconIndex=", mark(42, 48)},
             Case{"IconFile=.\\icons.dll\r\nIconIndex=1", mark(2)},
             Case{"IconFile=gone.ico\r\nIconIndex=1", mark(127)},       // shell32.dll's folder icon
             Case{"InfoTip=nothing about icons", mark(127)},
         }) {
        platform.addFile("C:\\f\\desktop.ini",
                         test::bytesOf("[.ShellClassInfo]\r\n" + std::string(c.ini) + "\r\n"));
        EXPECT_EQ(whatIs(resolver.resolve("C:\\f")), c.shown) << c.ini;
    }
    // A negative index finds shell32.dll's groups beyond the head, in the whole file.
    platform.addFile(
        "C:\\f\\desktop.ini",
        test::bytesOf(
            "[.ShellClassInfo]\r\nIconResource=C:\\Windows\\System32\\shell32.dll,-8\r\n"));
    EXPECT_EQ(whatIs(resolver.resolve("C:\\f")), mark(4));
    EXPECT_LE(platform.largestRead, kWholeFileBytes);
}

// Windows 10 1903 and later: shell32.dll and many system programs carry no icon group; their
// groups lie in SystemResources\<name>.mun.
TEST_F(Resolver, FilesWithoutIconGroupsTakeThemFromTheirMunFile) {
    const char* kResources = "C:\\Windows\\SystemResources\\";
    Bytes versionOnly =
        test::buildImage({test::numberedType(16, {test::numberedResource(1, {1, 2, 3})})});
    test::TestLayout far;
    far.rawPointer = 6 << 20;
    platform.addFile(kShell32, versionOnly);
    platform.addFile(std::string(kResources) + "shell32.dll.mun", markedGroups(kShellGroups, far));
    platform.addFile("C:\\Windows\\System32\\sysprog.exe", versionOnly);
    platform.addFile(std::string(kResources) + "sysprog.exe.mun", markedGroups(2));
    platform.addFile("C:\\apps\\bare.exe", versionOnly);
    // A file with its own groups keeps them even when a .mun of its name exists.
    platform.addFile("C:\\apps\\icons.dll", markedGroups(5));
    platform.addFile(std::string(kResources) + "icons.dll.mun", test::peWithGroups(
        {{{1, {}}, {TestIcon{32, 32, 1, 32, marker(99)}}}}));
    platform.addFolder("C:\\Users\\me");
    platform.addFile("C:\\f\\desktop.ini",
                     test::bytesOf("[.ShellClassInfo]\r\nIconResource=shell32.dll,-8\r\n"));
    platform.addFile("C:\\d\\a.tav", {'x'});
    setTavIcon("%SystemRoot%\\System32\\shell32.dll,-16");
    struct Case {
        const char* path;
        std::string shown;
    };
    for (const Case& c : {
             Case{"C:\\", mark(80)},  // the drive and folder icons of shell32.dll
             Case{"C:\\Users\\me", mark(127)},
             Case{"C:\\f", mark(4)},  // by name, from desktop.ini
             Case{"C:\\d\\a.tav", mark(8)},  // by name, from an association
             Case{"C:\\Windows\\System32\\sysprog.exe", mark(1)},
             Case{"C:\\apps\\bare.exe", "program"},
             Case{"C:\\apps\\icons.dll", mark(1)},
         }) {
        EXPECT_EQ(whatIs(resolver.resolve(c.path)), c.shown) << c.path;
    }
    platform.setRegistry(".exe\\", "");  // the last step, without an association, the same
    EXPECT_EQ(whatIs(resolver.resolve("C:\\Windows\\System32\\sysprog.exe")), mark(1));
}

TEST_F(Resolver, PathsAreTrimmedAndEmptyOnesGetTheDocumentIcon) {
    platform.addFile("C:\\apps\\tool.exe", program());
    EXPECT_EQ(whatIs(resolver.resolve("")), "document");
    EXPECT_EQ(whatIs(resolver.resolve("  \xA1\xA1")), "document");
    EXPECT_EQ(whatIs(resolver.resolve(" \xA1\xA1 C:\\apps\\tool.exe \xA1\xA1")), mark(1));
}

TEST_F(Resolver, AFileIsReadOnceASearchAndNeverLeftBehind) {
    // The head shows "MZ"; the extraction takes the same bytes instead of reading them again.
    platform.addFile("C:\\apps\\tool.exe", program());
    platform.setRegistry(".exe\\", "");
    EXPECT_EQ(whatIs(resolver.resolve("C:\\apps\\tool.exe")), mark(1));
    EXPECT_EQ(platform.reads["c:\\apps\\tool.exe"], 1);
    // A file at the old temporary path is nobody's answer when an extraction finds nothing.
    platform.addFile("C:\\Temp\\temp.ico", iconFile({icon(48, 32)}));
    platform.addFile("C:\\d\\a.tav", {'x'});
    setTavIcon("C:\\lib\\icons.dll,9");
    EXPECT_EQ(whatIs(resolver.resolve("C:\\d\\a.tav")), "document");
    std::vector<std::string> before = platform.filePaths();
    resolver.resolve("C:\\lib\\icons.dll");
    EXPECT_EQ(platform.filePaths(), before);
}

TEST_F(Resolver, AMessageHandledDuringTheWalkMayResolveAnotherPath) {
    platform.addFile("C:\\p\\many.ico", iconFile({icon(16, 32, 1), icon(16, 32, 2), icon(32, 32, 3),
                                                  icon(16, 32, 4), icon(16, 32, 5)}));
    IconImage alone = resolver.resolve("C:\\p\\many.ico");
    platform.addFile("C:\\p\\one.ico", iconFile({icon(48, 32, 6)}));
    bool inside = false;
    platform.onMessages = [&] {
        if (inside) return;
        inside = true;
        EXPECT_EQ(whatIs(resolver.resolve("C:\\p\\one.ico")), mark(6, 48));
        inside = false;
    };
    EXPECT_EQ(resolver.resolve("C:\\p\\many.ico"), alone);
    EXPECT_EQ(resolver.entries().size(), 1u);  // the last split is the inner call's
}

TEST_F(Resolver, SplitIconKeepsOrEmptiesItsListAsTheFileSays) {
    platform.addFile("C:\\p\\two.ico", iconFile({icon(16, 32), icon(32, 32)}));
    EXPECT_EQ(resolver.splitIcon(resolver.readFileHead("C:\\p\\two.ico")), 2);
    EXPECT_EQ(resolver.splitIcon(shareBytes(iconFile({}))), -1);
    EXPECT_EQ(resolver.entries().size(), 2u);
    EXPECT_EQ(resolver.splitIcon(shareBytes({0, 0, 1})), 0);
    EXPECT_TRUE(resolver.entries().empty());
}

}  // namespace
}  // namespace tavo
