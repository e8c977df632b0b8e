#include "ui/win32/gdiplus_picture.h"

#include <shlwapi.h>

#include <algorithm>
#include <utility>

#include "formats/picture_size.h"
#include "ui/win32/scaled_picture_cache.h"
#include "ui/win32/scoped_gdi.h"

namespace tavo::win32 {

using namespace Gdiplus;

std::unique_ptr<Bitmap> premultipliedCopy(Bitmap& source) {
  UINT width = source.GetWidth(), height = source.GetHeight();
  if (width == 0 || height == 0) return nullptr;
  auto copy = std::make_unique<Bitmap>(width, height, PixelFormat32bppPARGB);
  if (copy->GetLastStatus() != Ok) return nullptr;
  Graphics graphics(copy.get());
  graphics.SetCompositingMode(CompositingModeSourceCopy);
  if (graphics.DrawImage(&source, Gdiplus::Rect(0, 0, width, height), 0, 0, width, height, UnitPixel) != Ok) {
    return nullptr;
  }
  return copy;
}

namespace {

std::string_view textOf(PictureBytes bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// Frame delays of an animated GIF in milliseconds (the property holds hundredths of seconds).
std::vector<int> frameDelays(Bitmap& bitmap, UINT frames) {
  std::vector<int> delays(frames, 100);
  UINT size = bitmap.GetPropertyItemSize(PropertyTagFrameDelay);
  if (size == 0) return delays;
  std::vector<BYTE> buffer(size);
  auto* item = reinterpret_cast<PropertyItem*>(buffer.data());
  if (bitmap.GetPropertyItem(PropertyTagFrameDelay, size, item) != Ok) return delays;
  UINT count = std::min<UINT>(frames, item->length / 4);
  const auto* values = static_cast<const UINT*>(item->value);
  for (UINT i = 0; i < count; ++i) delays[i] = static_cast<int>(values[i]) * 10;
  return delays;
}

}  // namespace

// The decoder allocates what the header declares and copies every frame, so the header is
// measured first: a picture larger than a screen can show is refused as undecodable, and an
// animation keeps only its first frames, as many as fit the same pixel budget and at most
// MaxPictureFrames.
std::shared_ptr<GdiplusPicture> GdiplusPicture::decode(PictureBytes bytes) {
  if (bytes.empty() || bytes.size() > 0x7FFFFFFF) return nullptr;
  const std::optional<PictureSize> declared = measurePicture(bytes);
  if (!declared || !pictureSizeAllowed(*declared)) return nullptr;
  // The stream holds its own copy of the bytes; the decoded frames are copied out of the
  // decoder, so neither outlives this call.
  UniqueCom<IStream> stream(SHCreateMemStream(bytes.data(), static_cast<UINT>(bytes.size())));
  if (!stream) return nullptr;
  std::unique_ptr<Bitmap> decoded(Bitmap::FromStream(stream.get()));
  if (!decoded || decoded->GetLastStatus() != Ok || decoded->GetWidth() == 0) return nullptr;

  auto picture = std::make_shared<GdiplusPicture>();
  picture->size_ = {static_cast<int>(decoded->GetWidth()), static_cast<int>(decoded->GetHeight())};
  UINT frames = 1;
  GUID dimension = FrameDimensionTime;
  if (decoded->GetFrameDimensionsCount() > 0) {
    decoded->GetFrameDimensionsList(&dimension, 1);
    frames = std::max<UINT>(1, decoded->GetFrameCount(&dimension));
  }
  const std::uint64_t framePixels = std::uint64_t{decoded->GetWidth()} * decoded->GetHeight();
  if (framePixels > MaxPicturePixels) return nullptr;
  frames = static_cast<UINT>(std::min<std::uint64_t>(
      {frames, MaxPicturePixels / framePixels, MaxPictureFrames}));
  for (UINT i = 0; i < frames; ++i) {
    if (frames > 1 && decoded->SelectActiveFrame(&dimension, i) != Ok) break;
    auto frame = premultipliedCopy(*decoded);
    if (!frame) break;
    picture->frames_.push_back(std::move(frame));
  }
  if (picture->frames_.empty()) return nullptr;
  picture->delays_ = frameDelays(*decoded, static_cast<UINT>(picture->frames_.size()));
  picture->imageFileKey_ = imageFileKey(textOf(bytes));
  return picture;
}

std::shared_ptr<GdiplusPicture> GdiplusPicture::fromBitmap(Bitmap& bitmap, PictureBytes imageFile) {
  auto frame = premultipliedCopy(bitmap);
  if (!frame) return nullptr;
  auto picture = std::make_shared<GdiplusPicture>();
  if (!imageFile.empty()) picture->imageFileKey_ = imageFileKey(textOf(imageFile));
  picture->size_ = {static_cast<int>(frame->GetWidth()), static_cast<int>(frame->GetHeight())};
  picture->frames_.push_back(std::move(frame));
  picture->delays_.push_back(100);
  return picture;
}

std::shared_ptr<Picture> GdiplusPicture::decodeWhenDrawn(SharedPictureBytes bytes) {
  const std::optional<PictureSize> declared = measurePicture(bytes.bytes);
  std::string key = imageFileKey(textOf(bytes.bytes));
  if (!declared || !pictureSizeAllowed(*declared) || !scaledPictureCache().tookPicturesOf(key)) {
    return decodePicture(bytes.bytes);
  }
  auto picture = std::make_shared<GdiplusPicture>();
  picture->size_ = {static_cast<int>(declared->width), static_cast<int>(declared->height)};
  picture->imageFileKey_ = std::move(key);
  picture->kept_ = std::move(bytes);
  return picture;
}

void GdiplusPicture::decodeKept() const {
  if (kept_.bytes.empty()) return;
  const std::shared_ptr<Picture> decoded = decodePicture(std::exchange(kept_, {}).bytes);
  // Every picture the toolkit decodes is one of these.
  if (auto* picture = dynamic_cast<GdiplusPicture*>(decoded.get())) {
    size_ = picture->size_;  // as decoded, should the header have said otherwise
    frames_ = std::move(picture->frames_);
    delays_ = std::move(picture->delays_);
  }
}

int GdiplusPicture::frameCount() const {
  decodeKept();
  return static_cast<int>(frames_.size());
}

int GdiplusPicture::frameDelayMs(int frame) const {
  decodeKept();
  if (frame < 0 || frame >= static_cast<int>(delays_.size())) return 100;
  return delays_[frame];
}

Bitmap* GdiplusPicture::frame(int index) const {
  decodeKept();
  if (frames_.empty()) return nullptr;
  return frames_[std::clamp(index, 0, frameCount() - 1)].get();
}

Bitmap* GdiplusPicture::scaled(int index, Size size) const {
  if (size.width <= 0 || size.height <= 0) return nullptr;
  if (size.width == size_.width && size.height == size_.height) return frame(index);
  if (scaled_ && scaledFrame_ == index && static_cast<int>(scaled_->GetWidth()) == size.width &&
      static_cast<int>(scaled_->GetHeight()) == size.height) {
    return scaled_.get();
  }
  const std::string key =
      imageFileKey_.empty() ? std::string() : scaledPictureKey(imageFileKey_, index, size);
  if (!key.empty()) {
    if (auto kept = scaledPictureCache().find(key)) {
      scaled_ = std::move(kept);
      scaledFrame_ = index;
      return scaled_.get();
    }
  }
  Bitmap* source = frame(index);
  if (!source) return nullptr;
  auto bitmap = std::make_shared<Bitmap>(size.width, size.height, PixelFormat32bppPARGB);
  {
    Graphics graphics(bitmap.get());
    graphics.SetCompositingMode(CompositingModeSourceCopy);
    graphics.SetInterpolationMode(InterpolationModeHighQualityBicubic);
    graphics.SetPixelOffsetMode(PixelOffsetModeHalf);
    ImageAttributes clamp;
    clamp.SetWrapMode(WrapModeTileFlipXY);
    graphics.DrawImage(source, Gdiplus::Rect(0, 0, size.width, size.height), 0, 0, size_.width,
                       size_.height, UnitPixel, &clamp);
  }
  if (!key.empty()) scaledPictureCache().put(key, bitmap);
  scaled_ = std::move(bitmap);
  scaledFrame_ = index;
  return scaled_.get();
}

}  // namespace tavo::win32
