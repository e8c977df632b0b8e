// The first icon group of every icon-bearing PE file that Debian's wine64 and nsis packages
// ship, extracted by our reader, against merely reading each file's head and against wrestool
// run as a process. Each benchmark goes once over all files per iteration; `per_file` is the
// time per file.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "icons/pe_resource_reader.h"

namespace {

namespace fs = std::filesystem;
using namespace tavo;

constexpr std::size_t kHead = 5 * 1024 * 1024;
const char* const kCorpus[] = {"/usr/lib/x86_64-linux-gnu/wine/x86_64-windows",
                               "/usr/share/nsis/Stubs"};

// Up to `limit` bytes of the file from `offset` into buffer; the number read (0 when it cannot
// be opened).
std::size_t readAt(const std::string& path, std::size_t offset, std::uint8_t* buffer,
                   std::size_t limit) {
    int file = open(path.c_str(), O_RDONLY);
    if (file < 0) return 0;
    std::size_t got = 0;
    while (got < limit) {
        ssize_t n = pread(file, buffer + got, limit - got, static_cast<off_t>(offset + got));
        if (n <= 0) break;
        got += static_cast<std::size_t>(n);
    }
    close(file);
    return got;
}

// One buffer for every file, grown to the largest one read and never shrunk, so no read
// allocates or clears memory afresh.
class ReusedBuffer {
public:
    std::uint8_t* at(std::size_t offset, std::size_t length) {
        if (bytes_.size() < offset + length) bytes_.resize(offset + length);
        return bytes_.data() + offset;
    }

private:
    std::vector<std::uint8_t> bytes_;
};

// The first icon group of the image, assembled; empty when there is none or its data are cut.
Bytes firstIconGroup(ByteView image) {
    PeResourceReader reader;
    if (!reader.load(SharedBytes{nullptr, image})) return {};
    std::vector<std::string> types;
    int count = reader.listTypes(types);
    for (int t = 1; t <= count; ++t) {
        if (types[t - 1] != "图标组") continue;
        Bytes group = reader.dataByHandle(t * 10000 + 1);
        if (group.size() < 6) return {};
        return reader.iconGroupFile(group);
    }
    return {};
}

// Reads the head; when the first group lies past it, as shell32.dll's do, reads the rest too.
Bytes extractFirst(const std::string& path, ReusedBuffer& buffer) {
    std::uint8_t* head = buffer.at(0, kHead);
    std::size_t got = readAt(path, 0, head, kHead);
    Bytes group = firstIconGroup(ByteView(head, got));
    if (!group.empty() || got < kHead) return group;
    std::size_t rest = fs::file_size(path) - kHead;
    got += readAt(path, kHead, buffer.at(kHead, rest), rest);
    return firstIconGroup(ByteView(buffer.at(0, got), got));
}

// Maps the whole file: only the pages the reader touches are read.
Bytes extractFirstMapped(const std::string& path) {
    int file = open(path.c_str(), O_RDONLY);
    if (file < 0) return {};
    std::size_t size = fs::file_size(path);
    void* mapped = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, file, 0);
    close(file);
    if (mapped == MAP_FAILED) return {};
    Bytes group = firstIconGroup(ByteView(static_cast<const std::uint8_t*>(mapped), size));
    munmap(mapped, size);
    return group;
}

struct CorpusFile {
    std::string path;
    std::string firstGroupName;
};

const std::vector<CorpusFile>& corpus() {
    static const std::vector<CorpusFile> files = [] {
        std::vector<CorpusFile> found;
        ReusedBuffer buffer;
        for (const char* directory : kCorpus) {
            std::vector<fs::path> paths;
            for (const auto& entry : fs::directory_iterator(directory)) {
                if (entry.is_regular_file()) paths.push_back(entry.path());
            }
            std::sort(paths.begin(), paths.end());
            for (const fs::path& path : paths) {
                std::size_t size = fs::file_size(path);
                std::uint8_t* bytes = buffer.at(0, size);
                size = readAt(path, 0, bytes, size);
                PeResourceReader reader;
                if (!reader.load(SharedBytes{nullptr, ByteView(bytes, size)})) continue;
                std::vector<ResourceRecord> groups;
                if (reader.listIconGroups(0, groups) > 0) found.push_back({path, groups[0].name});
            }
        }
        return found;
    }();
    return files;
}

void perFile(benchmark::State& state) {
    state.counters["files"] = static_cast<double>(corpus().size());
    state.counters["per_file"] = benchmark::Counter(
        static_cast<double>(corpus().size()),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void ReadHead(benchmark::State& state) {
    corpus();  // found before the timing starts
    ReusedBuffer buffer;
    for (auto _ : state) {
        for (const CorpusFile& file : corpus()) {
            benchmark::DoNotOptimize(readAt(file.path, 0, buffer.at(0, kHead), kHead));
        }
    }
    perFile(state);
}

template <typename Extract>
void extractEach(benchmark::State& state, Extract extract) {
    corpus();
    for (auto _ : state) {
        for (const CorpusFile& file : corpus()) {
            Bytes group = extract(file.path);
            if (group.size() <= 6) state.SkipWithError(("no icon group in " + file.path).c_str());
            benchmark::DoNotOptimize(group.data());
        }
    }
    perFile(state);
}

void ExtractFirstIconGroup(benchmark::State& state) {
    ReusedBuffer buffer;
    extractEach(state, [&](const std::string& path) { return extractFirst(path, buffer); });
}

void ExtractFirstIconGroupMapped(benchmark::State& state) {
    extractEach(state, extractFirstMapped);
}

void Wrestool(benchmark::State& state) {
    corpus();
    fs::path scratch = fs::temp_directory_path() / ("tavo-bench-" + std::to_string(getpid()));
    fs::create_directories(scratch);
    for (auto _ : state) {
        for (const CorpusFile& file : corpus()) {
            std::vector<std::string> args{"wrestool", "-x", "-t14", "--name=" + file.firstGroupName,
                                          "-o", scratch.string(), file.path};
            std::vector<char*> argv;
            for (std::string& arg : args) argv.push_back(arg.data());
            argv.push_back(nullptr);
            pid_t child = 0;
            int status = 0;
            if (posix_spawnp(&child, "wrestool", nullptr, nullptr, argv.data(), environ) != 0 ||
                waitpid(child, &status, 0) != child || status != 0) {
                state.SkipWithError("wrestool failed");
            }
        }
    }
    fs::remove_all(scratch);
    perFile(state);
}

// Wall-clock time: reading and waiting for a process are the costs being compared.
BENCHMARK(ReadHead)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ExtractFirstIconGroup)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ExtractFirstIconGroupMapped)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Wrestool)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
