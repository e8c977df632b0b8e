// The command-line tool over the reader: what it prints, what it writes and how it fails.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "icons/pe_resource_reader.h"
#include "../icons/test_image.h"
#include "process.h"

namespace tavo {
namespace {

namespace fs = std::filesystem;

const std::string kDll = TAVO_BINARY_DIR "/fixtures/pe/resources64.dll";

test::ProcessResult tavoRes(std::vector<std::string> args) {
    args.insert(args.begin(), TAVO_RES_PATH);
    return test::runProcess(args);
}

TEST(TavoRes, ListsTypesAndEntriesInUtf8) {
    test::ProcessResult run = tavoRes({"list", kDll});
    EXPECT_EQ(run.exitCode, 0);
    for (std::u8string_view utf8 : {u8"2 图片资料 (1)\n", u8"6 字符串 (2)\n  1 1, 38 bytes\n",
                                     u8"8 图标组 (2)\n  1 TAVO, 48 bytes\n  2 1, 62 bytes\n"}) {
        std::string line(utf8.begin(), utf8.end());
        EXPECT_NE(run.output.find(line), std::string::npos) << line << " not in:\n" << run.output;
    }
}

TEST(TavoRes, ExtractWritesWhatTheListingMakesOfTheEntry) {
    PeResourceReader reader;
    ASSERT_TRUE(reader.load(shareBytes(test::readFile(kDll))));
    std::vector<std::string> types;
    reader.listTypes(types);
    fs::path out = fs::temp_directory_path() / ("tavo-res-" + std::to_string(getpid()));
    struct Case {
        int type, entry;
    };
    for (Case c : {Case{8, 2}, Case{8, 1}, Case{4, 1}, Case{6, 2}, Case{3, 1}}) {
        std::vector<ResourceRecord> records;
        reader.listResources(c.type, records);
        test::ProcessResult run = tavoRes(
            {"extract", kDll, std::to_string(c.type), std::to_string(c.entry), out.string()});
        EXPECT_EQ(run.exitCode, 0) << run.output;
        EXPECT_EQ(test::readFile(out.string()), recordBytes(records.at(c.entry - 1)))
            << c.type << " " << c.entry;
    }
    fs::remove(out);
}

// A root directory claiming 65,535 named and 65,535 numbered types, each of which (read past the
// section's end as zeros) points back at the root and so claims as many entries again.
TEST(TavoRes, AListingOfADirectoryThatClaimsBillionsOfEntriesStops) {
    Bytes image = test::buildImage({{{3}, {{{1}, Bytes(8, 0xAB)}}}});
    const test::TestLayout layout;
    test::put16(image, layout.rawPointer + 12, 0xFFFF);
    test::put16(image, layout.rawPointer + 14, 0xFFFF);
    const fs::path file = fs::temp_directory_path() / ("tavo-res-claims-" + std::to_string(getpid()));
    {
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(image.data()), static_cast<std::streamsize>(image.size()));
    }
    test::ProcessResult run = tavoRes({"list", file.string()});
    fs::remove(file);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), (1 << 16) + 1);
    EXPECT_NE(run.output.find("listing stopped after 65536 lines"), std::string::npos);
}

TEST(TavoRes, FailsClearly) {
    fs::path out = fs::temp_directory_path() / ("tavo-res-none-" + std::to_string(getpid()));
    // Larger than the launcher ever reads: refused without reading (the file is sparse).
    const fs::path huge = fs::temp_directory_path() / ("tavo-res-huge-" + std::to_string(getpid()));
    std::ofstream(huge, std::ios::binary).put('.');
    fs::resize_file(huge, (std::uintmax_t{256} << 20) + 1);
    struct Case {
        std::vector<std::string> args;
        int exitCode;
        std::string message;
    };
    for (const Case& c : {
             Case{{"list", "/nonexistent/file.dll"}, 1, "cannot read /nonexistent/file.dll"},
             Case{{"list", TAVO_SOURCE_DIR}, 1, "cannot read " TAVO_SOURCE_DIR},
             Case{{"list", TAVO_SOURCE_DIR "/tests/fixtures/pe/resources.rc"}, 1,
                  "has no resource section"},
             Case{{"extract", kDll, "9", "1", out.string()}, 1, "no type 9"},
             Case{{"extract", kDll, "8", "3", out.string()}, 1, "no entry 3 in type 8"},
             Case{{"extract", kDll, "0", "1", out.string()}, 2, "usage"},
             Case{{"extract", kDll, "8x", "1", out.string()}, 2, "usage"},
             Case{{"extract", kDll, "8", "1", "/nonexistent/dir/out.ico"}, 1, "cannot write"},
             Case{{"show", kDll}, 2, "usage"},
             Case{{"list", huge.string()}, 1, "larger than 256 MiB"},
         }) {
        test::ProcessResult run = tavoRes(c.args);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.args[0] << ": " << run.output;
        EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
    }
    EXPECT_FALSE(fs::exists(out));
    fs::remove(huge);
}

}  // namespace
}  // namespace tavo
