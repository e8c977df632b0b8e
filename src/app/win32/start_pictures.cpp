#include "app/win32/start_pictures.h"

#include <windows.h>

#include <iterator>

#include "platform/win32/file_stamps.h"
#include "platform/win32/file_swap.h"
#include "platform/win32/handles.h"
#include "platform/win32/mapped_file.h"
#include "platform/win32/whole_file.h"
#include "platform/win32/wide_text.h"
#include "ui/win32/glow_text_cache.h"
#include "ui/win32/measured_text_cache.h"
#include "ui/win32/scaled_picture_cache.h"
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

// The file's pictures, read through a copy-on-write mapping of it: the pages are the system's
// own file cache, so the megabytes of a background layer are neither copied into a buffer of
// the program's before the first frame nor made private but where the host draws over them. A
// file over the bound, one that cannot be opened or mapped, reads as none.
StartPicturesRead readMapped(std::string path, std::string context) {
  StartPicturesRead read{std::move(path), std::move(context), {}, {}};
  const FileHandle file(CreateFileW(toWide(read.path).c_str(), GENERIC_READ, FILE_SHARE_READ,
                                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  LARGE_INTEGER size{};
  if (!file || !GetFileSizeEx(file.get(), &size) || size.QuadPart <= 0 ||
      static_cast<unsigned long long>(size.QuadPart) > kStartPicturesBytes) {
    return read;
  }
  read.file = mapOpenFileCopy(file.get(), static_cast<std::size_t>(size.QuadPart));
  const std::string_view bytes(reinterpret_cast<const char*>(read.file.bytes.data()),
                               read.file.bytes.size());
  read.pictures = readStartPictures(bytes, read.context, LayerPixels::LeftInFile);
  if (read.pictures.empty()) read.file = {};
  return read;
}

// The layer's pixels where they lie in the view of its file, which they hold.
KeptLayer layerInView(const KeptPicture& picture, const CopiedView& file) {
  auto* pixels = reinterpret_cast<std::uint32_t*>(file.bytes.data() + picture.pixelsAt);
  return {picture.key, picture.size, picture.colour,
          std::shared_ptr<std::uint32_t[]>(file.owner, pixels)};
}

// The background layer the file at path holds now, copied; none when it holds none or cannot
// be read.
std::optional<KeptPicture> backgroundLayerIn(const std::string& path, std::string_view context) {
  for (KeptPicture& picture :
       readStartPictures(readWholeFile(path, kStartPicturesBytes), context)) {
    if (picture.kind == KeptPictureKind::BackgroundLayer) return std::move(picture);
  }
  return std::nullopt;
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

StartPicturesRead readStartPictureFile(std::string path) {
  if (path.empty()) return {};
  return readMapped(std::move(path), startPicturesContext());
}

void StartPictureFile::open(StartPicturesRead read) {
  path_ = std::move(read.path);
  context_ = std::move(read.context);
  saved_ = false;
  background_.reset();
  for (KeptPicture& picture : read.pictures) {
    switch (picture.kind) {
      case KeptPictureKind::BackgroundLayer:
        if (!background_) background_ = layerInView(picture, read.file);
        break;
      case KeptPictureKind::GlowingLine: win32::glowTextCache().adopt(picture); break;
      case KeptPictureKind::ScaledPicture: win32::scaledPictureCache().adopt(picture); break;
      case KeptPictureKind::MeasuredLine: win32::measuredTextCache().adopt(picture); break;
    }
  }
}

void StartPictureFile::takeLayerOf(UiHost& host) { fresh_ = host.takeFreshBackgroundLayer(); }

void StartPictureFile::save(UiHost& host) {
  if (saved_) return;
  saved_ = true;
  host.ownBackgroundPixels();
  const bool layerInFile = background_.has_value();
  background_.reset();
  const bool changed = fresh_.has_value() || win32::glowTextCache().madeAnyUsed() ||
                       win32::scaledPictureCache().madeAnyUsed() ||
                       win32::measuredTextCache().madeAnyUsed();
  std::optional<KeptPicture> layer = std::move(fresh_);
  fresh_.reset();
  if (path_.empty() || !changed) return;
  StartPictures contents{context_, {}};
  for (std::vector<KeptPicture> kept : {win32::glowTextCache().usedPictures(),
                                        win32::scaledPictureCache().usedPictures(),
                                        win32::measuredTextCache().usedPictures()}) {
    std::move(kept.begin(), kept.end(), std::back_inserter(contents.pictures));
  }
  // A layer taken from the file is written again from the file, read here rather than before
  // the first frame.
  writer_ = std::thread([path = path_, layerInFile, layer = std::move(layer),
                         contents = std::move(contents)]() mutable {
    if (!layer && layerInFile) layer = backgroundLayerIn(path, contents.context);
    if (layer) contents.pictures.insert(contents.pictures.begin(), std::move(*layer));
    replaceWholeFile(path, writeStartPictures(contents));
  });
}

}  // namespace tavo
