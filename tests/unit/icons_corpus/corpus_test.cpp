// Icon groups of PE files that nobody here wrote, assembled by our reader and extracted by
// icoutils' wrestool: every image of every group must be the same, byte for byte.
#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <map>

#include "icons/pe_resource_reader.h"
#include "../icons/test_image.h"
#include "process.h"

namespace tavo {
namespace {

namespace fs = std::filesystem;

struct IconEntry {
    int width = 0, height = 0;
    Bytes image;
    bool operator==(const IconEntry&) const = default;
};

std::vector<IconEntry> entriesOf(const Bytes& ico) {
    ByteReader reader(ico);
    std::vector<IconEntry> entries;
    for (std::uint16_t i = 0; i < reader.u16(4); ++i) {
        std::size_t entry = 6 + 16 * i;
        ByteView image = reader.run(reader.u32(entry + 12), reader.u32(entry + 8));
        Bytes bytes(image.begin(), image.end());
        entries.push_back({reader.u8(entry), reader.u8(entry + 1), std::move(bytes)});
    }
    return entries;
}

// Our icon groups of a file, by name; empty when it has none.
std::map<std::string, Bytes> ourGroups(const fs::path& file) {
    PeResourceReader reader;
    if (!reader.load(shareBytes(test::readFile(file.string())))) return {};
    std::vector<std::string> types;
    reader.listTypes(types);
    std::map<std::string, Bytes> groups;
    for (std::size_t t = 1; t <= types.size(); ++t) {
        if (types[t - 1] != "图标组") continue;
        std::vector<ResourceRecord> records;
        reader.listResources(static_cast<int>(t), records);
        for (const ResourceRecord& record : records) groups[record.name] = recordBytes(record);
    }
    return groups;
}

// wrestool's icon groups of a file, by name: it writes FILE_14_NAME_LANGUAGE.ico for each.
// A group in several languages keeps its first (lowest) language, as ours does.
std::map<std::string, Bytes> wrestoolGroups(const fs::path& file, const fs::path& scratch) {
    fs::remove_all(scratch);
    fs::create_directories(scratch);
    test::ProcessResult run =
        test::runProcess({"wrestool", "-x", "-t14", "-o", scratch.string(), file.string()});
    EXPECT_EQ(run.exitCode, 0) << file << ": " << run.output;
    std::map<std::string, std::pair<long, Bytes>> byName;
    std::string prefix = file.filename().string() + "_14_";
    for (const auto& entry : fs::directory_iterator(scratch)) {
        std::string name = entry.path().stem().string();
        if (name.rfind(prefix, 0) != 0) continue;
        name = name.substr(prefix.size());
        long language = std::stol(name.substr(name.rfind('_') + 1));
        name = name.substr(0, name.rfind('_'));
        auto found = byName.find(name);
        if (found == byName.end() || language < found->second.first) {
            byName[name] = {language, test::readFile(entry.path().string())};
        }
    }
    std::map<std::string, Bytes> groups;
    for (auto& [name, group] : byName) groups[name] = std::move(group.second);
    return groups;
}

// The number of icon groups wrestool lists in the files, all in one run.
std::size_t wrestoolGroupCount(const std::vector<fs::path>& files) {
    std::vector<std::string> command{"wrestool", "-l", "-t14"};
    for (const fs::path& file : files) command.push_back(file.string());
    std::string listing = test::runProcess(command).output;
    std::size_t count = 0;
    for (std::size_t at = listing.find("--type=14 "); at != std::string::npos; ++count) {
        at = listing.find("--type=14 ", at + 1);
    }
    return count;
}

struct Tally {
    std::size_t files = 0, groups = 0, images = 0;
};

Tally compareDirectory(const fs::path& directory, const fs::path& scratch) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(directory)) {
        if (entry.is_regular_file()) files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    Tally tally;
    for (const fs::path& file : files) {
        std::map<std::string, Bytes> ours = ourGroups(file);
        if (ours.empty()) continue;
        std::map<std::string, Bytes> theirs = wrestoolGroups(file, scratch);
        ++tally.files;
        EXPECT_EQ(ours.size(), theirs.size()) << file;
        for (const auto& [name, group] : ours) {
            SCOPED_TRACE(file.string() + " group " + name);
            auto found = theirs.find(name);
            if (found == theirs.end()) {
                ADD_FAILURE() << "wrestool has no such group";
                continue;
            }
            std::vector<IconEntry> mine = entriesOf(group);
            EXPECT_FALSE(mine.empty());
            EXPECT_TRUE(mine == entriesOf(found->second));
            ++tally.groups;
            tally.images += mine.size();
        }
    }
    EXPECT_EQ(tally.groups, wrestoolGroupCount(files)) << directory;
    return tally;
}

class IconCorpus : public testing::TestWithParam<const char*> {};

TEST_P(IconCorpus, GroupsMatchWrestoolImageForImage) {
    fs::path directory = GetParam();
    ASSERT_TRUE(fs::is_directory(directory))
        << directory << " is missing: the corpus comes with Debian's wine64 and nsis packages";
    fs::path scratch = fs::temp_directory_path() / ("tavo-icon-corpus-" + std::to_string(getpid()));
    Tally tally = compareDirectory(directory, scratch);
    fs::remove_all(scratch);
    EXPECT_GE(tally.files, 10u) << "too few files with icon groups in " << directory;
    std::cout << directory.string() << ": " << tally.files << " files, " << tally.groups
              << " groups, " << tally.images << " images compared with wrestool\n";
    RecordProperty("files", static_cast<int>(tally.files));
    RecordProperty("groups", static_cast<int>(tally.groups));
}

INSTANTIATE_TEST_SUITE_P(Debian, IconCorpus,
                         testing::Values("/usr/lib/x86_64-linux-gnu/wine/x86_64-windows",
                                         "/usr/share/nsis/Stubs"),
                         [](const auto& info) {
                             return std::string(info.index == 0 ? "Wine" : "NsisStubs");
                         });

}  // namespace
}  // namespace tavo
