#include "catalogue/win32/entry_cache.h"

#include <windows.h>

#include <gtest/gtest.h>

#include "catalogue/entry_cache_file.h"
#include "platform/win32/file_stamps.h"
#include "platform/win32/handles.h"
#include "platform/win32/wide_text.h"
#include "temp_folder.h"

namespace tavo {
namespace {

bool missing(const std::string& path) {
  return GetFileAttributesW(toWide(path).c_str()) == INVALID_FILE_ATTRIBUTES;
}

// The picture of program through the cache; made counts the pictures made afresh.
SharedIcon pictureOf(EntryCache& cache, const std::string& program, int& made) {
  return cache.known().picture(program, 48, fileStampOf, [&] {
    ++made;
    return MadePicture{"picture of " + program,
                       std::vector<IconSource>{{program, *fileStampOf(program)}}};
  });
}

void keepShortcut(EntryCache& cache, const std::string& shortcut, const std::string& program) {
  cache.known().keepTarget(shortcut, *fileStampOf(shortcut), program);
}

std::size_t picturesIn(const std::string& path) {
  return readEntryCache(std::make_shared<const std::string>(test::fileBytes(path))).pictures.size();
}

// Kept across starts; a file changed by another process while the launcher runs changes
// nothing it shows, and the next write puts a sound file back.
TEST(EntryCache, KeptAcrossStartsWhateverAnotherProcessWritesMeanwhile) {
  test::TempFolder folder{"entry-cache"};
  const std::string path = folder.path() + "TavoIcons.cache";
  const std::string a = folder.file("a.exe", "program a"), b = folder.file("b.exe", "program b");
  const std::string shortcutA = folder.file("a.lnk"), shortcutB = folder.file("b.lnk");
  int made = 0;
  {
    EntryCache cache;
    cache.open(path);
    keepShortcut(cache, shortcutA, a);
    pictureOf(cache, a, made);
    cache.save();
  }
  ASSERT_EQ(picturesIn(path), 1u);
  EXPECT_TRUE(missing(path + ".new"));

  EntryCache cache;
  cache.open(path);
  FileHandle other(CreateFileW(toWide(path).c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                               TRUNCATE_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  ASSERT_TRUE(other);
  DWORD written = 0;
  WriteFile(other.get(), "not ours", 8, &written, nullptr);
  other.reset();
  EXPECT_EQ(pictureOf(cache, a, made).bytes, "picture of " + a);
  EXPECT_EQ(made, 1);  // from the cache read at start-up
  keepShortcut(cache, shortcutB, b);
  pictureOf(cache, b, made);
  cache.save();
  cache.finishWriting();
  EXPECT_EQ(picturesIn(path), 2u);
}

// A cache that cannot be written (a folder in its place, or a file another program holds
// without sharing) costs the next start its speed and nothing else: the old file stays.
TEST(EntryCache, AFileThatCannotBeWrittenIsLeftAsItWas) {
  test::TempFolder folder{"entry-cache-unwritable"};
  const std::string program = folder.file("p.exe", "program");
  const std::string shortcut = folder.file("p.lnk");
  const std::string asFolder = folder.folder("TavoIcons.cache");
  const std::string locked = folder.path() + "locked.cache";
  int made = 0;
  {
    EntryCache cache;
    cache.open(locked);
    keepShortcut(cache, shortcut, program);
    pictureOf(cache, program, made);
    cache.save();
  }
  const std::string before = test::fileBytes(locked);
  ASSERT_FALSE(before.empty());
  for (const std::string& path : {asFolder.substr(0, asFolder.size() - 1), locked}) {
    FileHandle holder(CreateFileW(toWide(locked).c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL, nullptr));
    EntryCache cache;
    cache.open(path);
    keepShortcut(cache, shortcut, program);
    EXPECT_EQ(pictureOf(cache, folder.file("q.exe", "q"), made).bytes, "picture of " + folder.path() + "q.exe");
    cache.save();
    cache.finishWriting();
    EXPECT_TRUE(missing(path + ".new")) << path;
  }
  EXPECT_EQ(test::fileBytes(locked), before);
  EXPECT_EQ(GetFileAttributesW(toWide(asFolder).c_str()) & FILE_ATTRIBUTE_DIRECTORY,
            static_cast<DWORD>(FILE_ATTRIBUTE_DIRECTORY));
}

// Beside the program when its folder can be written, else under the local application data.
TEST(EntryCache, KeptBesideTheProgramWhenItsFolderCanBeWritten) {
  test::TempFolder folder{"entry-cache-place"};
  const std::string run = folder.path().substr(0, folder.path().size() - 1);
  EXPECT_EQ(entryCachePath(run), run + "\\TavoIcons.cache");
  const std::string nowhere = run + "\\no such folder";
  const std::string elsewhere = entryCachePath(nowhere);
  EXPECT_EQ(elsewhere.rfind(nowhere, 0), std::string::npos);
  EXPECT_NE(elsewhere.find("\\Tavo\\TavoIcons.cache"), std::string::npos) << elsewhere;
}

}  // namespace
}  // namespace tavo
