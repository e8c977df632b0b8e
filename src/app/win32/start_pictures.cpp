#include "app/win32/start_pictures.h"

#include <windows.h>

#include "platform/win32/file_stamps.h"
#include "platform/win32/file_swap.h"
#include "platform/win32/handles.h"
#include "platform/win32/mapped_file.h"
#include "platform/win32/whole_file.h"
#include "platform/win32/wide_text.h"
#include "ui/win32/glow_text_cache.h"
#include "ui/win32/ui_host.h"

namespace tavo {
namespace {

// The last write of a registry key, as a number; 0 when the key cannot be read.
unsigned long long keyWritten(HKEY root, const wchar_t* path) {
  HKEY key = nullptr;
  if (RegOpenKeyExW(root, path, 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS) return 0;
  FILETIME written{};
  const LONG status = RegQueryInfoKeyW(key, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                       nullptr, nullptr, nullptr, nullptr, &written);
  RegCloseKey(key);
  if (status != ERROR_SUCCESS) return 0;
  return (static_cast<unsigned long long>(written.dwHighDateTime) << 32) | written.dwLowDateTime;
}

// The file's pictures, read through a mapping of it: the pages are the system's own file cache,
// so the megabytes of a background layer are not first copied into a buffer of the program's.
// A file over the bound, one that cannot be opened or mapped, reads as none.
std::vector<KeptPicture> readMapped(const std::string& path, std::string_view context) {
  const FileHandle file(CreateFileW(toWide(path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  LARGE_INTEGER size{};
  if (!file || !GetFileSizeEx(file.get(), &size) || size.QuadPart <= 0 ||
      static_cast<unsigned long long>(size.QuadPart) > kStartPicturesBytes) {
    return {};
  }
  const SharedBytes view = mapOpenFile(file.get(), static_cast<std::size_t>(size.QuadPart));
  const std::string_view bytes(reinterpret_cast<const char*>(view.bytes.data()),
                               view.bytes.size());
  return readStartPictures(bytes, context);
}

}  // namespace

std::string startPicturesContext() {
  const std::string program = executablePath();
  const FileStamp stamp = fileStampOf(program).value_or(FileStamp{});
  constexpr wchar_t kFonts[] = L"SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Fonts";
  constexpr wchar_t kSubstitutes[] =
      L"SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\FontSubstitutes";
  return program + "|" + std::to_string(stamp.size) + "|" + std::to_string(stamp.writeTime) +
         "|fonts " + std::to_string(keyWritten(HKEY_LOCAL_MACHINE, kFonts)) + " " +
         std::to_string(keyWritten(HKEY_LOCAL_MACHINE, kSubstitutes)) + " " +
         std::to_string(keyWritten(HKEY_CURRENT_USER, kFonts));
}

StartPictureFile::~StartPictureFile() {
  if (writer_.joinable()) writer_.join();
}

void StartPictureFile::open(std::string path) {
  path_ = std::move(path);
  saved_ = false;
  context_ = startPicturesContext();
  background_.reset();
  if (path_.empty()) return;
  std::vector<KeptPicture> all = readMapped(path_, context_);
  for (KeptPicture& picture : all) {
    if (picture.kind == KeptPictureKind::GlowingLine) {
      win32::glowTextCache().adopt(picture);
    } else if (!background_) {
      background_ = std::move(picture);
    }
  }
}

void StartPictureFile::takeLayerOf(UiHost& host) { fresh_ = host.takeFreshBackgroundLayer(); }

void StartPictureFile::save() {
  if (saved_) return;
  saved_ = true;
  const bool changed = fresh_.has_value() || win32::glowTextCache().madeAnyUsed();
  std::optional<KeptPicture> layer = fresh_ ? std::move(fresh_) : std::move(background_);
  fresh_.reset();
  background_.reset();
  if (path_.empty() || !changed) return;
  StartPictures contents{context_, {}};
  if (layer) contents.pictures.push_back(std::move(*layer));
  for (KeptPicture& line : win32::glowTextCache().usedPictures()) {
    contents.pictures.push_back(std::move(line));
  }
  writer_ = std::thread([path = path_, contents = std::move(contents)] {
    replaceWholeFile(path, writeStartPictures(contents));
  });
}

}  // namespace tavo
