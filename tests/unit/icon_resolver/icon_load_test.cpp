// The icon resolver of one category load: the registry's association answers are asked once
// per key within the load and afresh in the next, and every icon is the one a resolver without
// a memo finds.
#include <gtest/gtest.h>

#include "icon_fixtures.h"
#include "icons/icon_load.h"
#include "memory_platform.h"

namespace tavo {
namespace {

using test::icon;
using test::TestIcon;

// A program whose only group is one 32-pixel image marked with fill.
Bytes programMarked(std::uint8_t fill) {
    return test::peWithGroups(
        {{{1, {}}, {TestIcon{32, 32, 1, 32, test::bitmapImage(32, 32, fill)}}}});
}

class IconLoadTest : public testing::Test {
protected:
    void SetUp() override {
        platform.setVariable("SYSTEMROOT", "C:\\Windows");
        platform.addFolder("C:\\Windows\\System32");
        platform.addFile("C:\\apps\\one.exe", programMarked(1));
        platform.addFile("C:\\apps\\TWO.EXE", programMarked(2));
        platform.addFile("C:\\lib\\icons.dll", programMarked(7));
        platform.addFile("C:\\docs\\a.txt", {'a'});
        platform.addFile("C:\\docs\\b.txt", {'b'});
        platform.setRegistry(".exe\\", "exefile");
        platform.setRegistry("exefile\\DefaultIcon\\", "%1");
        platform.setRegistry(".txt\\", "txtfile");
        platform.setRegistry("txtfile\\shell\\open\\command\\", "C:\\lib\\icons.dll,0");
    }

    // Resolves the paths in one load, and checks each icon against a resolver without a memo.
    std::vector<IconImage> load() {
        std::vector<IconImage> icons;
        {
            IconLoad iconLoad(platform.services());
            for (const char* path : kPaths) icons.push_back(iconLoad.resolve(path));
        }
        const std::map<std::string, int> asked = platform.registryReads;
        IconResolver plain(platform.services());
        for (std::size_t k = 0; k < std::size(kPaths); ++k) {
            EXPECT_EQ(icons[k], plain.resolve(kPaths[k])) << kPaths[k];
        }
        platform.registryReads = asked;
        return icons;
    }

    static constexpr const char* kPaths[] = {"C:\\apps\\one.exe", "C:\\docs\\a.txt",
                                             "C:\\apps\\TWO.EXE", "C:\\docs\\b.txt",
                                             "C:\\apps\\one.exe"};
    test::MemoryPlatform platform;
};

TEST_F(IconLoadTest, AsksEachAssociationKeyOncePerLoadAndAfreshInTheNext) {
    const std::vector<IconImage> first = load();
    const std::map<std::string, int> once = {{".exe\\", 1},
                                             {"exefile\\defaulticon\\", 1},
                                             {".txt\\", 1},
                                             {"txtfile\\defaulticon\\", 1},
                                             {"txtfile\\shell\\open\\command\\", 1}};
    EXPECT_EQ(platform.registryReads, once);

    // A changed association is seen by the next load, and each key is asked once more.
    platform.setRegistry("exefile\\DefaultIcon\\", "C:\\lib\\icons.dll,0");
    platform.registryReads.clear();
    const std::vector<IconImage> second = load();
    EXPECT_EQ(platform.registryReads, once);
    EXPECT_NE(second[0], first[0]);
    EXPECT_EQ(second[0], second[1]);  // the program shows the text files' icon now
}

}  // namespace
}  // namespace tavo
