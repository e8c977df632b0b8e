#include "ui/start_pictures_file.h"

#include <optional>

#include "formats/check_value.h"
#include "formats/record_fields.h"

namespace tavo {
namespace {

constexpr std::string_view kMagic{"TavoStr\x1A", 8};
constexpr std::size_t kHeaderBytes = 24;
constexpr std::size_t kCheckBytes = 8;
constexpr std::uint32_t kMaxPictures = 4096;

bool knownKind(std::uint32_t kind) {
  return kind >= static_cast<std::uint32_t>(KeptPictureKind::BackgroundLayer) &&
         kind <= static_cast<std::uint32_t>(KeptPictureKind::MeasuredLine);
}

bool soundSize(Size size) {
  return size.width > 0 && size.height > 0 && size.width <= kMaxKeptSide &&
         size.height <= kMaxKeptSide;
}

// The zero bytes that begin a picture's pixels `at` bytes into the file on a 4-byte boundary.
std::size_t paddingAt(std::size_t at) { return (4 - at % 4) % 4; }

// `in` reads the file from `start` bytes into it.
std::optional<KeptPicture> readPicture(RecordFields& in, std::size_t start, LayerPixels layer) {
  KeptPicture picture;
  const std::uint32_t kind = in.u32();
  picture.key = in.text(kMaxKeyBytes);
  picture.offset = {static_cast<std::int32_t>(in.u32()), static_cast<std::int32_t>(in.u32())};
  const std::uint32_t width = in.u32(), height = in.u32();
  picture.colour = in.u32();
  if (in.failed() || !knownKind(kind) || width > kMaxKeptSide || height > kMaxKeptSide) {
    return std::nullopt;
  }
  picture.kind = static_cast<KeptPictureKind>(kind);
  picture.size = {static_cast<int>(width), static_cast<int>(height)};
  if (!soundSize(picture.size)) return std::nullopt;
  const std::string_view padding = in.run(paddingAt(start + in.position()));
  if (padding.find_first_not_of('\0') != std::string_view::npos) return std::nullopt;
  picture.pixelsAt = start + in.position();
  const std::string_view pixels = in.run(keptPixelBytes(picture.kind, picture.size));
  if (in.failed()) return std::nullopt;
  if (layer == LayerPixels::Copied || picture.kind != KeptPictureKind::BackgroundLayer) {
    picture.pixels = pixels;
    picture.pixelsAt = 0;
  }
  return picture;
}

bool writable(const KeptPicture& p) {
  return knownKind(static_cast<std::uint32_t>(p.kind)) && p.key.size() <= kMaxKeyBytes &&
         soundSize(p.size) && p.pixels.size() == keptPixelBytes(p.kind, p.size);
}

// The bytes of a picture's record written `at` bytes into the file.
std::size_t recordBytes(const KeptPicture& p, std::size_t at) {
  const std::size_t fields = 4 + 4 + p.key.size() + 20;
  return fields + paddingAt(at + fields) + p.pixels.size();
}

}  // namespace

std::size_t keptPixelBytes(KeptPictureKind kind, Size size) {
  if (kind == KeptPictureKind::MeasuredLine) return 0;
  return std::size_t(size.width) * size.height * 4;
}

std::vector<KeptPicture> readStartPictures(std::string_view file, std::string_view context,
                                           LayerPixels layer) {
  if (file.size() < kHeaderBytes + kCheckBytes || file.size() > kStartPicturesBytes) return {};
  if (file.substr(0, kMagic.size()) != kMagic) return {};
  const std::string_view checked = file.substr(0, file.size() - kCheckBytes);
  RecordFields header(file.substr(kMagic.size(), kHeaderBytes - kMagic.size()));
  const std::uint32_t version = header.u32();
  const std::uint32_t count = header.u32();
  const std::uint64_t length = header.u64();
  if (version != kStartPicturesVersion || count > kMaxPictures ||
      length != file.size() - kHeaderBytes - kCheckBytes) {
    return {};
  }
  if (RecordFields(file.substr(checked.size())).u64() != checkValue(checked)) return {};
  RecordFields in(checked.substr(kHeaderBytes));
  if (in.text(kMaxKeyBytes) != context || in.failed()) return {};
  std::vector<KeptPicture> pictures;
  for (std::uint32_t k = 0; k < count; ++k) {
    std::optional<KeptPicture> picture = readPicture(in, kHeaderBytes, layer);
    if (!picture) return {};
    pictures.push_back(std::move(*picture));
  }
  if (!in.atEnd()) return {};
  return pictures;
}

std::string writeStartPictures(const StartPictures& contents, std::size_t maxBytes) {
  std::string body(kHeaderBytes, '\0');  // filled in once the count is known
  putText(body, contents.context.substr(0, kMaxKeyBytes));
  std::uint32_t count = 0;
  for (const KeptPicture& p : contents.pictures) {
    if (!writable(p) || count == kMaxPictures) continue;
    if (body.size() + recordBytes(p, body.size()) + kCheckBytes > maxBytes) continue;
    putU32(body, static_cast<std::uint32_t>(p.kind));
    putText(body, p.key);
    putU32(body, static_cast<std::uint32_t>(p.offset.x));
    putU32(body, static_cast<std::uint32_t>(p.offset.y));
    putU32(body, static_cast<std::uint32_t>(p.size.width));
    putU32(body, static_cast<std::uint32_t>(p.size.height));
    putU32(body, p.colour);
    body.append(paddingAt(body.size()), '\0');
    body.append(p.pixels);
    ++count;
  }
  std::string header(kMagic);
  putU32(header, kStartPicturesVersion);
  putU32(header, count);
  putU64(header, body.size() - kHeaderBytes);
  body.replace(0, kHeaderBytes, header);
  putU64(body, checkValue(body));
  return body;
}

}  // namespace tavo
