#include "catalogue/program_scan.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace tavo {
namespace {

using Strings = std::vector<std::string>;

// Folders as a map from folder path (ending in a backslash) to its entries; shortcut targets
// and existing files as maps and sets.
struct FakeDisk {
  std::map<std::string, std::vector<FolderEntry>> folders;
  std::map<std::string, std::string> targets;
  std::set<std::string> files;
  int reads = 0;
  std::function<bool()> stopped = [] { return false; };

  ScanSources sources() {
    ScanSources s;
    s.listFolder = [this](std::string_view folder) { return folders[std::string(folder)]; };
    s.readTarget = [this](std::string_view shortcut) {
      ++reads;
      return targets[std::string(shortcut)];
    };
    s.isFile = [this](std::string_view path) { return files.count(std::string(path)) > 0; };
    s.stopped = [this] { return stopped(); };
    return s;
  }
  void shortcut(const std::string& folder, const std::string& name, const std::string& target) {
    folders[folder].push_back({name, false});
    targets[folder + name] = target;
  }
};

const std::string Programs = "C:\\Users\\me\\Start Menu\\Programs\\";
const std::string Common = "C:\\ProgramData\\Start Menu\\Programs\\";
const std::string Desktop = "C:\\Users\\me\\Desktop\\";
const std::string Held = "D:\\Tavo\\常用\\";

TEST(ProgramScan, FindsShortcutsInEveryTreeToABoundedDepth) {
  FakeDisk disk;
  disk.folders[Programs] = {{"Tools", true}, {"a.lnk", false}, {"readme.txt", false},
                            {"B.LNK", false}, {".", true}, {"..", true}};
  disk.folders[Programs + "Tools\\"] = {{"t.lnk", false}, {"Tool 2.5.lnk", false}};
  std::string deep = Common;
  for (int level = 0; level <= ScanDepth + 1; ++level) {
    disk.folders[deep] = {{"deep" + std::to_string(level) + ".lnk", false}, {"d", true}};
    deep += "d\\";
  }
  disk.folders[Desktop] = {{"Projects", true}, {"desk.lnk", false}};
  disk.folders[Desktop + "Projects\\"] = {{"not offered.lnk", false}};
  const Strings found = findShortcutFiles(
      {{Programs}, {Common.substr(0, Common.size() - 1)}, {""}, {Desktop, 0}}, disk.sources());
  ASSERT_EQ(found.size(), 4u + ScanDepth + 1 + 1);
  EXPECT_EQ(Strings(found.begin(), found.begin() + 4),
            (Strings{Programs + "Tools\\t.lnk", Programs + "Tools\\Tool 2.5.lnk",
                     Programs + "a.lnk", Programs + "B.LNK"}));
  EXPECT_EQ(found[found.size() - 2].substr(found[found.size() - 2].rfind('\\') + 1),
            "deep" + std::to_string(ScanDepth) + ".lnk");
  EXPECT_EQ(found.back(), Desktop + "desk.lnk");  // a desktop's own folders are not entered
}

TEST(ProgramScan, OffersExistingFilesNoCategoryHoldsOncePerTargetSortedByName) {
  FakeDisk disk;
  disk.shortcut(Programs, "记事本.lnk", "C:\\Windows\\notepad.exe");
  disk.shortcut(Programs, "Held.lnk", "C:\\Held\\held.exe");
  disk.shortcut(Programs, "Folder.lnk", "C:\\Some Folder");
  disk.shortcut(Programs, "Gone.lnk", "C:\\gone.exe");
  disk.shortcut(Programs, "Nothing.lnk", "");
  disk.shortcut(Common, "Notepad again.lnk", "c:\\windows\\NOTEPAD.EXE");
  disk.shortcut(Desktop, "App v1.2.lnk", "D:\\app.exe");
  disk.shortcut(Held, "mine.lnk", "c:\\held\\HELD.exe");  // held, in other letter case
  disk.folders[Held].push_back({"not a shortcut.txt", false});
  disk.files = {"C:\\Windows\\notepad.exe", "c:\\windows\\NOTEPAD.EXE", "C:\\Held\\held.exe",
                "D:\\app.exe"};
  const std::vector<ScanCandidate> offered =
      scanPrograms({{Programs}, {Common}, {Desktop, 0}}, {Held, "D:\\Tavo\\游戏"}, disk.sources());
  EXPECT_EQ(offered, (std::vector<ScanCandidate>{{"App v1.2", "D:\\app.exe"},
                                                 {"记事本", "C:\\Windows\\notepad.exe"}}));
}

// A Start Menu installed in English and shown in Chinese: the folder's desktop.ini names its
// shortcuts, by string resource or plain text; a name it does not give, or a resource that does
// not load, leaves the file's own name. The offers are sorted by the names shown.
TEST(ProgramScan, OffersShortcutsUnderTheNamesTheirFoldersGiveThem) {
  FakeDisk disk;
  const std::string Accessories = Programs + "Accessories\\";
  disk.folders[Programs] = {{"Accessories", true}};
  disk.shortcut(Accessories, "Notepad.lnk", "C:\\Windows\\notepad.exe");
  disk.shortcut(Accessories, "Paint.lnk", "C:\\Windows\\mspaint.exe");
  disk.shortcut(Accessories, "Calculator.lnk", "C:\\Windows\\calc.exe");
  disk.shortcut(Accessories, "Old.lnk", "C:\\Windows\\old.exe");
  disk.shortcut(Desktop, "Notepad.lnk", "C:\\Tools\\notepad2.exe");  // another folder's name
  disk.files = {"C:\\Windows\\notepad.exe", "C:\\Windows\\mspaint.exe", "C:\\Windows\\calc.exe",
                "C:\\Windows\\old.exe", "C:\\Tools\\notepad2.exe"};
  const std::map<std::string, std::string> desktopIni = {
      {"Notepad.lnk", "@%SystemRoot%\\system32\\shell32.dll,-22051"},
      {"Paint.lnk", "画图"},
      {"Old.lnk", "@%SystemRoot%\\system32\\gone.dll,-1"}};
  std::vector<std::string> folderAsked;
  ScanSources sources = disk.sources();
  sources.localizedValue = [&](std::string_view folder, std::string_view file) {
    folderAsked.push_back(std::string(folder));
    auto found = desktopIni.find(std::string(file));
    return folder == Accessories && found != desktopIni.end() ? found->second : "";
  };
  sources.loadString = [](const StringResource& r) {
    return r == StringResource{"%SystemRoot%\\system32\\shell32.dll", 22051} ? "记事本" : "";
  };
  std::vector<std::size_t> progress;
  sources.progress = [&progress](std::size_t looked) { progress.push_back(looked); };

  const std::vector<ScanCandidate> offered = scanPrograms({{Programs}, {Desktop, 0}}, {}, sources);
  EXPECT_EQ(offered, (std::vector<ScanCandidate>{{"Calculator", "C:\\Windows\\calc.exe"},
                                                 {"Notepad", "C:\\Tools\\notepad2.exe"},
                                                 {"Old", "C:\\Windows\\old.exe"},
                                                 {"画图", "C:\\Windows\\mspaint.exe"},
                                                 {"记事本", "C:\\Windows\\notepad.exe"}}));
  EXPECT_EQ(folderAsked.back(), Desktop);
  EXPECT_EQ(progress, (std::vector<std::size_t>{1, 2, 3, 4, 5}));
}

TEST(ProgramScan, AStopEndsTheScanBetweenTwoFiles) {
  FakeDisk disk;
  for (int i = 0; i < 100; ++i) {
    disk.shortcut(Programs, "p" + std::to_string(i) + ".lnk", "C:\\p" + std::to_string(i));
    disk.files.insert("C:\\p" + std::to_string(i));
  }
  disk.stopped = [&disk] { return disk.reads >= 10; };
  const auto offered = scanPrograms({{Programs}}, {Held}, disk.sources());
  EXPECT_LE(offered.size(), 10u);
  EXPECT_LE(disk.reads, 11);
}

}  // namespace
}  // namespace tavo
