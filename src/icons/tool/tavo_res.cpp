// tavo-res: a developer's and power user's view of a PE file's resources, through the same
// reader and conversions the launcher uses.
//   tavo-res list FILE
//   tavo-res extract FILE TYPE-INDEX ENTRY-INDEX OUT
//   tavo-res resolve PATH OUT [PIXELS]   (Windows build: the icon the launcher shows for PATH,
//                                         at 48 pixels or the side given)
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "icons/file_reads.h"
#include "icons/pe_resource_reader.h"
#include "icons/resource_directory.h"
#include "text/gb18030.h"
#ifdef _WIN32
#include "resolve_command.h"
#endif

namespace {

using namespace tavo;

constexpr int kFailed = 1;
constexpr int kUsage = 2;

// A root directory may claim 131,070 types that each claim 131,070 entries, all read from the
// same few bytes: billions of lines. A listing stops after this many lines and says so.
constexpr std::size_t kListedLines = 1 << 16;

int usage() {
    std::fputs("usage: tavo-res list FILE\n"
               "       tavo-res extract FILE TYPE-INDEX ENTRY-INDEX OUT\n"
#ifdef _WIN32
               "       tavo-res resolve PATH OUT [PIXELS]\n"
#endif
               "Positions are 1-based, as `list` shows them.\n",
               stderr);
    return kUsage;
}

int fail(const std::string& message) {
    std::fprintf(stderr, "tavo-res: %s\n", message.c_str());
    return kFailed;
}

// Read in pieces until the end rather than trusting a size: a folder or a device opens, reports
// some size and then fails to read. A file larger than the launcher ever reads whole is refused,
// before any reading when its size is known.
std::optional<Bytes> readFile(const std::string& path, bool& tooLarge) {
    std::error_code error;
    if (std::filesystem::is_regular_file(path, error) &&
        std::filesystem::file_size(path, error) > kWholeFileBytes && !error) {
        return tooLarge = true, std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    Bytes bytes;
    constexpr std::size_t kPiece = std::size_t{1} << 20;
    while (in) {
        std::size_t had = bytes.size();
        if (had > kWholeFileBytes) return tooLarge = true, std::nullopt;
        bytes.resize(had + kPiece);
        in.read(reinterpret_cast<char*>(bytes.data() + had), kPiece);
        bytes.resize(had + static_cast<std::size_t>(in.gcount()));
    }
    if (!in.eof() || in.bad()) return std::nullopt;
    if (bytes.size() > kWholeFileBytes) return tooLarge = true, std::nullopt;
    return bytes;
}

std::optional<int> position(const std::string& text) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 1) return std::nullopt;
    return value;
}

// Loads the file and lists its types; prints the reason and answers false when it cannot.
bool open(const std::string& path, PeResourceReader& reader) {
    bool tooLarge = false;
    std::optional<Bytes> bytes = readFile(path, tooLarge);
    if (tooLarge) return fail(path + " is larger than 256 MiB, the most the launcher reads"), false;
    if (!bytes) return fail("cannot read " + path), false;
    if (!reader.load(shareBytes(std::move(*bytes)))) {
        return fail(path + " has no resource section (no \".rsrc\")"), false;
    }
    std::vector<std::string> names;
    reader.listTypes(names);
    return true;
}

// One line a type and one a resource, up to kListedLines in all.
int list(const std::string& path) {
    PeResourceReader reader;
    if (!open(path, reader)) return kFailed;
    std::size_t lines = 0;
    for (std::size_t t = 1; t <= reader.typeCount() && lines < kListedLines; ++t) {
        std::vector<ResourceRecord> records;
        const auto count =
            static_cast<std::size_t>(reader.listResources(static_cast<int>(t), records));
        std::printf("%zu %s (%zu)\n", t, gbToUtf8(reader.typeName(static_cast<int>(t))).c_str(),
                    count);
        ++lines;
        // The entries past the section's end share one name.
        const std::string past =
            count > records.size()
                ? reader.record(static_cast<int>(t), static_cast<std::int64_t>(records.size()) + 1)->name
                : std::string();
        for (std::size_t j = 1; j <= count && lines < kListedLines; ++j, ++lines) {
            // The size from a view of the data: a copy would cost a whole section a line.
            std::size_t size = resourceData(reader.sectionInfo(), static_cast<std::int64_t>(t),
                                            static_cast<std::int64_t>(j)).size();
            const std::string& name = j <= records.size() ? records[j - 1].name : past;
            std::printf("  %zu %s, %zu bytes\n", j, gbToUtf8(name).c_str(), size);
        }
    }
    if (lines >= kListedLines) {
        std::printf("... listing stopped after %zu lines\n", kListedLines);
    }
    return 0;
}

int extract(const std::string& path, const std::string& typeText, const std::string& entryText,
            const std::string& out) {
    std::optional<int> t = position(typeText);
    std::optional<int> j = position(entryText);
    if (!t || !j) return usage();
    PeResourceReader reader;
    if (!open(path, reader)) return kFailed;
    if (static_cast<std::uint32_t>(*t) > reader.typeCount()) {
        return fail("no type " + typeText + " in " + path);
    }
    const std::optional<ResourceRecord> record = reader.record(*t, *j);
    if (!record) return fail("no entry " + entryText + " in type " + typeText + " of " + path);
    Bytes bytes = recordBytes(*record);
    std::ofstream file(out, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    file.close();
    if (!file) return fail("cannot write " + out);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 2 && args[0] == "list") return list(args[1]);
    if (args.size() == 5 && args[0] == "extract") {
        return extract(args[1], args[2], args[3], args[4]);
    }
#ifdef _WIN32
    if (!args.empty() && args[0] == "resolve") return resolveCommand();
#endif
    return usage();
}
