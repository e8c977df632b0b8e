// The icon of every icon-bearing file of the corpus, under Wine: our resolver against the
// shell's own extraction (SHGetFileInfoW with SHGFI_ICON | SHGFI_LARGEICON, and
// PrivateExtractIconsW at 48 pixels) and against merely reading each file's head. Each side runs
// in a process of its own (the program starts itself once per side), over a warm cache: one pass
// unmeasured, then the median of five per file. Each pass goes over the whole corpus as a load
// of a category does, and ours resolves each pass in one load (icon_load.h): the registry's
// association answers are kept for that pass only. The sides take turns for three rounds and each
// file keeps its best round, so that a machine busy with other work in one round does not
// decide a ratio. Prints a table, the per-icon means and the ratios, which picture each side
// gives, and where our time goes, step by step. Three more sides show ours on screens above
// 96 dpi: the picture chosen for 60, 72 and 96 pixels and resampled to that side (the grid draws
// its icons 40 pixels a side at 96 dpi, so asks for 60 at 150%; 72 is 48 at 150%), and where the
// time of the 72-pixel picture goes. Two more sides follow an icon on to the picture the grid
// draws, as a first start does: at 96 dpi the 48-pixel choice decoded as the grid decodes it
// and scaled by GDI+ to the 40 pixels it is drawn at ("drawn40"); at 150% the 60-pixel picture
// made for it, decoded, drawn at its own size ("drawn60"). Each pass starts with no scaled
// picture kept, so an image is scaled once a pass, as in a load.
// With the argument "sized" only ours is measured, at each side.
// Run it in a prefix made by scripts/wine-prefix.sh, whose file associations send executables
// through their class's "%1" as on Windows:
//   scripts/wine-run.sh build/win/bench/icon_resolver/tavo-icon-bench.exe [sized]
#include <windows.h>
#include <shellapi.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench_corpus.h"
#include "icons/icon_load.h"
#include "icons/icon_resolver.h"
#include "icons/pixel_resampling.h"
#include "icons/win32/icon_picture_scaling.h"
#include "platform/win32/handles.h"
#include "platform/win32/icon_platform.h"
#include "platform/win32/wide_text.h"
#include "timed_services.h"
#include "ui/toolkit_services.h"
#include "ui/win32/gdiplus_picture.h"
#include "ui/win32/monotonic_clock.h"
#include "ui/win32/scaled_picture_cache.h"
#include "ui/win32/toolkit.h"
#include "app/win32/icon_grid_pictures.h"

namespace tavo {

double nowMs() { return win32::monotonicMs(); }

namespace {

constexpr int kPasses = 5;
constexpr int kRounds = 3;
const char* const kSides[] = {"ours", "shell", "private48", "read"};
// Ours for screens above 96 dpi: "ours" and the picture's side.
const char* const kSizedSides[] = {"ours60", "ours72", "ours96"};
// The icon on to the grid's picture: the side it is drawn at on the screen.
const char* const kDrawnSides[] = {"drawn40", "drawn60"};

// One side: it starts a pass over the corpus, then gives each file's picture as text.
using Lookup = std::function<std::string(const std::string& path)>;
using Side = std::function<Lookup()>;

// Times one side over the corpus, pass by pass.
void measure(const Side& side, const std::vector<std::string>& files, std::ofstream& out) {
  Lookup warm = side();
  for (const std::string& file : files) warm(file);  // warms the cache
  std::vector<std::vector<double>> times(files.size());
  std::vector<std::string> pictures(files.size());
  for (int pass = 0; pass < kPasses; ++pass) {
    Lookup lookup = side();
    for (std::size_t k = 0; k < files.size(); ++k) {
      double start = nowMs();
      pictures[k] = lookup(files[k]);
      times[k].push_back(nowMs() - start);
    }
  }
  for (std::size_t k = 0; k < files.size(); ++k) {
    std::sort(times[k].begin(), times[k].end());
    out << files[k] << '\t' << times[k][kPasses / 2] << '\t' << pictures[k] << '\n';
  }
}

HBITMAP noBitmap() { return nullptr; }
using BitmapHandle = UniqueHandle<HBITMAP, DeleteObject, noBitmap>;

std::string describeIcon(HICON icon) {
  ICONINFO info{};
  if (!icon || !GetIconInfo(icon, &info)) return "none";
  BitmapHandle colour(info.hbmColor);
  BitmapHandle mask(info.hbmMask);
  BITMAP bitmap{};
  if (!colour || !GetObjectW(colour.get(), sizeof bitmap, &bitmap)) return "?";
  return std::to_string(bitmap.bmWidth) + "px/" + std::to_string(bitmap.bmBitsPixel);
}

std::string describeImage(const IconImage& icon) {
  ByteReader header(ByteView(reinterpret_cast<const std::uint8_t*>(icon.data()), icon.size()));
  int width = header.u8(6) == 0 ? 256 : header.u8(6);
  return std::to_string(width) + "px/" + std::to_string(header.u16(12));
}

// The side a sized side of ours asks for; 0 for every other side.
int sizedPixels(const std::string& name) {
  return name.size() > 4 && name.starts_with("ours") ? std::stoi(name.substr(4)) : 0;
}

// The side a drawn side draws at; 0 for every other side.
int drawnPixels(const std::string& name) {
  return name.size() > 5 && name.starts_with("drawn") ? std::stoi(name.substr(5)) : 0;
}

// The grid's picture of an icon image drawn `pixels` a side, described as describeImage does;
// "none" when it does not decode.
std::string drawnPicture(const IconImage& image, int pixels) {
  const auto bytes = reinterpret_cast<const std::uint8_t*>(image.data());
  const std::shared_ptr<Picture> picture = decodePicture(PictureBytes(bytes, image.size()));
  if (!picture) return "none";
  const auto& gdiplus = static_cast<const win32::GdiplusPicture&>(*picture);
  Gdiplus::Bitmap* drawn = gdiplus.scaled(0, {pixels, pixels});
  return drawn ? std::to_string(drawn->GetWidth()) + "px drawn" : "none";
}

Lookup lookupNamed(const std::string& name, const IconResolverServices& services) {
  if (const int pixels = drawnPixels(name)) {
    win32::scaledPictureCache().clear();  // a pass is a first start's load
    auto load = std::make_shared<IconLoad>(services);
    auto scaler = std::make_shared<IconPictureScaler>();
    // At 96 dpi the grid takes the 48-pixel choice (a size below 48 gives it) and scales it.
    const int made = pixels == 40 ? 0 : pixels;
    return [load, scaler, pixels, made](const std::string& path) {
      const IconImage chosen = made ? scaler->sized(load->resolve(path, made), made) : load->resolve(path);
      return drawnPicture(chosen, pixels);
    };
  }
  if (const int pixels = sizedPixels(name)) {
    // As a load of the launcher: one scaler for the pass, so an image met again (the corpus
    // holds some programs twice) is decoded once.
    auto load = std::make_shared<IconLoad>(services);
    auto scaler = std::make_shared<IconPictureScaler>();
    return [load, scaler, pixels](const std::string& path) {
      return describeImage(scaler->sized(load->resolve(path, pixels), pixels));
    };
  }
  if (name == "ours") {
    auto load = std::make_shared<IconLoad>(services);
    return [load](const std::string& path) { return describeImage(load->resolve(path)); };
  }
  if (name == "shell") {
    return [](const std::string& path) {
      SHFILEINFOW info{};
      SHGetFileInfoW(toWide(path).c_str(), 0, &info, sizeof info, SHGFI_ICON | SHGFI_LARGEICON);
      IconHandle icon(info.hIcon);
      return describeIcon(icon.get());
    };
  }
  if (name == "private48") {
    return [](const std::string& path) {
      HICON extracted = nullptr;
      UINT id = 0;
      PrivateExtractIconsW(toWide(path).c_str(), 0, 48, 48, &extracted, &id, 1, 0);
      IconHandle icon(extracted);
      return describeIcon(icon.get());
    };
  }
  return [](const std::string& path) {
    return std::to_string(readHeadIntoBuffer(path) / 1024) + "KiB";
  };
}

int runSide(const std::string& name, const std::string& corpusFolder, const std::string& out) {
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  if (drawnPixels(name)) {
    if (!initialiseToolkit()) return 1;
    readBitmapIconsOurselves();  // as tavo.exe decodes the grid's pictures
  }
  Win32IconPlatform platform;
  const IconResolverServices services = platform.services([] {});
  std::ofstream results(out);
  measure([&] { return lookupNamed(name, services); }, corpusFiles(corpusFolder), results);
  return results ? 0 : 1;
}

// Where our resolution's time goes, per icon: each kind of service call, and the rest (PE
// reader and extraction; the split and choice of the image, as resolve less findIconSource).
// Each pass resolves every file and then searches its source, so a busy moment weighs on both;
// the resolutions of a pass are one load and its searches another.
int runSplit(const std::string& corpusFolder, const std::string& out) {
  TimedServices timedServices;
  std::vector<std::string> files = corpusFiles(corpusFolder);
  IconLoad warm(timedServices.services());
  for (const std::string& file : files) warm.resolve(file);  // warms the cache
  ServiceTimes steps;
  StepTime resolveTime, searchTime;
  for (int pass = 0; pass < kPasses; ++pass) {
    IconLoad resolutions(timedServices.services());
    IconLoad searches(timedServices.services());
    for (const std::string& file : files) {
      timedServices.steps = {};
      timed(resolveTime, [&] { return resolutions.resolve(file); });
      for (auto [total, step] : {std::pair{&steps.registry, timedServices.steps.registry},
                                 {&steps.tests, timedServices.steps.tests},
                                 {&steps.reads, timedServices.steps.reads},
                                 {&steps.other, timedServices.steps.other}}) {
        total->ms += step.ms;
        total->calls += step.calls;
      }
      timed(searchTime, [&] { return searches.resolver().findIconSource(file); });
    }
  }
  const double icons = double(resolveTime.calls);
  const double services = steps.registry.ms + steps.tests.ms + steps.reads.ms + steps.other.ms;
  const double choice = (resolveTime.ms - searchTime.ms) / icons;
  std::ofstream results(out);
  auto line = [&](const char* step, double ms, double calls) {
    results << step << '\t' << ms << '\t' << calls << '\n';
  };
  line("registry", steps.registry.ms / icons, steps.registry.calls / icons);
  line("file tests", steps.tests.ms / icons, steps.tests.calls / icons);
  line("file reads", steps.reads.ms / icons, steps.reads.calls / icons);
  line("ini, environment", steps.other.ms / icons, steps.other.calls / icons);
  line("reader, extraction", (resolveTime.ms - services) / icons - choice, 0);
  line("split, choice", choice, 0);
  line("whole", resolveTime.ms / icons, 0);
  return results ? 0 : 1;
}

// Where ours at 72 pixels spends its time, per icon: the resolution (search and choice of the
// image; beside it, not counted in the whole, the same file resolved at 48 pixels), the decoding of the chosen image into pixels, the resampling to 72 pixels and the
// making of the icon file the grid gets.
int runSizedSplit(const std::string& corpusFolder, const std::string& out) {
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  Win32IconPlatform platform;
  const IconResolverServices services = platform.services([] {});
  std::vector<std::string> files = corpusFiles(corpusFolder);
  constexpr int kSide = 72;
  IconPictureScaler scaler;
  StepTime resolve48Time, resolveTime, decodeTime, resampleTime, fileTime;
  for (int pass = 0; pass <= kPasses; ++pass) {
    IconLoad load(services);
    for (const std::string& file : files) {
      StepTime ignored;
      const bool warm = pass == 0;  // the first pass warms the cache and is not counted
      timed(warm ? ignored : resolve48Time, [&] { return load.resolve(file); });
      const IconImage chosen =
          timed(warm ? ignored : resolveTime, [&] { return load.resolve(file, kSide); });
      const IconPixels* pixels =
          timed(warm ? ignored : decodeTime, [&] { return scaler.pixels(chosen); });
      if (!pixels) continue;
      const IconPixels made = timed(warm ? ignored : resampleTime,
                                    [&] { return resampled(*pixels, kSide, kSide); });
      timed(warm ? ignored : fileTime, [&] { return pixelIconFile(made); });
    }
  }
  const double icons = std::max(1.0, double(resolveTime.calls));
  std::ofstream results(out);
  results << "(resolve at 48)\t" << resolve48Time.ms / icons << "\t0\n"
          << "resolve\t" << resolveTime.ms / icons << "\t0\n"
          << "decode\t" << decodeTime.ms / icons << "\t0\n"
          << "resample\t" << resampleTime.ms / icons << "\t0\n"
          << "icon file\t" << fileTime.ms / icons << "\t0\n"
          << "whole\t" << (resolveTime.ms + decodeTime.ms + resampleTime.ms + fileTime.ms) / icons
          << "\t0\n";
  return results ? 0 : 1;
}

// One measured file as a side reported it.
struct Result {
  double ms = 0;
  std::string picture;
};
using SideResults = std::map<std::string, Result>;  // by file

// Runs one side in a process of its own; the path of the file it wrote, empty when it did not
// start.
std::string runSideProcess(const std::string& side, const std::string& folder) {
  const std::string out = folder + "-" + side + ".txt";
  wchar_t self[MAX_PATH];
  GetModuleFileNameW(nullptr, self, MAX_PATH);
  std::wstring command = L"\"" + std::wstring(self) + L"\" side " + toWide(side) + L" \"" +
                         toWide(folder) + L"\" \"" + toWide(out) + L"\"";
  STARTUPINFOW startup{sizeof startup};
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &startup, &process)) {
    return {};
  }
  KernelHandle processHandle(process.hProcess);
  KernelHandle threadHandle(process.hThread);
  WaitForSingleObject(processHandle.get(), INFINITE);
  return out;
}

SideResults sideResults(const std::string& side, const std::string& folder) {
  SideResults results;
  const std::string out = runSideProcess(side, folder);
  if (out.empty()) return results;
  std::ifstream in(out);
  std::string file;
  Result result;
  while (std::getline(in, file, '\t') && in >> result.ms && in.ignore() &&
         std::getline(in, result.picture)) {
    results[file] = result;
  }
  in.close();
  DeleteFileW(toWide(out).c_str());
  return results;
}

struct SplitLine {
  std::string step;
  double ms = 0;
  double calls = 0;
};

// The split's lines; the last is the whole.
std::vector<SplitLine> splitResults(const std::string& folder, const std::string& side) {
  std::vector<SplitLine> lines;
  const std::string out = runSideProcess(side, folder);
  if (out.empty()) return lines;
  std::ifstream in(out);
  SplitLine line;
  while (std::getline(in, line.step, '\t') && in >> line.ms >> line.calls && in.ignore()) {
    lines.push_back(line);
  }
  in.close();
  DeleteFileW(toWide(out).c_str());
  return lines;
}

void keepBest(SideResults& best, const SideResults& round) {
  for (const auto& [file, result] : round) {
    auto found = best.find(file);
    if (found == best.end() || result.ms < found->second.ms) best[file] = result;
  }
}

std::string baseName(const std::string& path) { return path.substr(path.rfind('\\') + 1); }

void printTable(const std::vector<SideResults>& sides) {
  std::printf("%-34s %9s %9s %9s %9s   %-9s %-9s %-9s\n", "file", "ours ms", "shell ms",
              "priv48 ms", "read ms", "ours", "shell", "priv48");
  std::vector<double> totals(sides.size());
  int ours48x32 = 0;
  for (const auto& [file, ours] : sides[0]) {
    std::printf("%-34s", baseName(file).c_str());
    for (std::size_t s = 0; s < sides.size(); ++s) {
      double ms = sides[s].count(file) ? sides[s].at(file).ms : 0;
      totals[s] += ms;
      std::printf(" %9.3f", ms);
    }
    for (std::size_t s = 0; s + 1 < sides.size(); ++s) {
      std::printf("   %-9s", sides[s].count(file) ? sides[s].at(file).picture.c_str() : "-");
    }
    std::printf("\n");
    ours48x32 += ours.picture == "48px/32";
  }
  double n = static_cast<double>(sides[0].size());
  std::printf("\n%zu files; mean ms per icon: ours %.3f, shell %.3f, private48 %.3f, read %.3f\n",
              sides[0].size(), totals[0] / n, totals[1] / n, totals[2] / n, totals[3] / n);
  std::printf("ratios: private48 / ours %.2fx, shell / ours %.2fx, ours / read %.2fx\n",
              totals[2] / totals[0], totals[1] / totals[0], totals[0] / totals[3]);
  std::printf("ours gives a 48 px 32-bit image for %d of %zu files\n", ours48x32, sides[0].size());
}

// Ours at each sized side against ours at 48 pixels.
void printSized(const SideResults& ours, const std::vector<SideResults>& sized) {
  double ours48 = 0;
  for (const auto& [file, result] : ours) ours48 += result.ms;
  std::printf("ours at 48 px: mean %.3f ms per icon\n",
              ours48 / static_cast<double>(std::max<std::size_t>(1, ours.size())));
  for (std::size_t s = 0; s < sized.size(); ++s) {
    const int pixels = sizedPixels(kSizedSides[s]);
    const std::string exact = std::to_string(pixels) + "px/32";
    double total = 0;
    int exactPictures = 0;
    for (const auto& [file, result] : sized[s]) {
      total += result.ms;
      exactPictures += result.picture == exact;
    }
    const double n = static_cast<double>(std::max<std::size_t>(1, sized[s].size()));
    std::printf("ours at %d px: mean %.3f ms per icon, %.2fx ours at 48; %d of %zu pictures %s\n",
                pixels, total / n, total / ours48, exactPictures, sized[s].size(), exact.c_str());
  }
}

double meanMs(const SideResults& side) {
  double total = 0;
  for (const auto& [file, result] : side) total += result.ms;
  return total / static_cast<double>(std::max<std::size_t>(1, side.size()));
}

// The icon on to the grid's picture, at 150% against 96 dpi.
void printDrawn(const std::vector<SideResults>& drawn) {
  const double at96 = meanMs(drawn[0]), at150 = meanMs(drawn[1]);
  std::printf("\nthe icon to the grid's picture: at 96 dpi (48-px choice scaled to 40) mean %.3f ms, "
              "at 150%% (60 px made, drawn as made) mean %.3f ms per icon: %.2fx\n",
              at96, at150, at150 / std::max(at96, 1e-9));
}

void printSplit(const char* title, const std::vector<SplitLine>& lines) {
  std::printf("\n%s, split per step (ms per icon, calls per icon; the round of least whole):\n",
              title);
  for (const SplitLine& line : lines) {
    std::printf("  %-20s %7.3f", line.step.c_str(), line.ms);
    if (line.calls > 0) std::printf("   %5.2f calls", line.calls);
    std::printf("\n");
  }
}

// Keeps the round of least whole.
void keepBestSplit(std::vector<SplitLine>& best, const std::vector<SplitLine>& lines) {
  if (!lines.empty() && (best.empty() || lines.back().ms < best.back().ms)) best = lines;
}

// With onlySized, the shell's sides are left out: ours at 48 pixels and above, and the splits.
int runAll(bool onlySized) {
  wchar_t temp[MAX_PATH];
  GetTempPathW(MAX_PATH, temp);
  const std::string folder =
      fromWide(temp) + "tavo-icon-bench-" + std::to_string(GetCurrentProcessId());
  std::size_t count = prepareCorpus(folder);
  std::printf("corpus: %zu files with icon groups, copied to %s\n\n", count, folder.c_str());
  std::vector<SideResults> sides(std::size(kSides));
  std::vector<SideResults> sized(std::size(kSizedSides));
  std::vector<SideResults> drawn(std::size(kDrawnSides));
  std::vector<SplitLine> split, sizedSplit;
  for (int round = 0; round < kRounds; ++round) {
    for (std::size_t s = 0; s < sides.size(); ++s) {
      if (onlySized && s != 0) continue;
      keepBest(sides[s], sideResults(kSides[s], folder));
    }
    for (std::size_t s = 0; s < sized.size(); ++s) {
      keepBest(sized[s], sideResults(kSizedSides[s], folder));
    }
    for (std::size_t s = 0; s < drawn.size(); ++s) {
      keepBest(drawn[s], sideResults(kDrawnSides[s], folder));
    }
    keepBestSplit(split, splitResults(folder, "split"));
    keepBestSplit(sizedSplit, splitResults(folder, "split72"));
  }
  removeCorpus(folder);
  if (sides[0].empty()) return 1;
  if (!onlySized) printTable(sides);
  printSized(sides[0], sized);
  printDrawn(drawn);
  printSplit("ours", split);
  printSplit("ours at 72 px", sizedSplit);
  return 0;
}

}  // namespace
}  // namespace tavo

int main(int argc, char** argv) {
  // The sides' own runs: side NAME CORPUS-FOLDER RESULTS-FILE (paths within the code page).
  if (argc == 5 && std::string(argv[1]) == "side") {
    if (std::string(argv[2]) == "split") return tavo::runSplit(argv[3], argv[4]);
    if (std::string(argv[2]) == "split72") return tavo::runSizedSplit(argv[3], argv[4]);
    return tavo::runSide(argv[2], argv[3], argv[4]);
  }
  return tavo::runAll(argc > 1 && std::string(argv[1]) == "sized");
}
