#include "icons/win32/icon_picture_scaling.h"

#include <windows.h>
#include <shlwapi.h>
#include <wincodec.h>

#include <algorithm>
#include <span>

#include "formats/picture_size.h"
#include "icons/bitmap_icon_pixels.h"
#include "icons/icon_choice.h"
#include "icons/png_pixels.h"
#include "platform/win32/ole_on_demand.h"

namespace tavo {
namespace {

// An icon's image larger than this is no icon worth decoding: the format itself states 256 at
// most, and the resampling holds 16 bytes a source pixel of a row.
constexpr std::uint32_t kLargestDecodedSide = 1024;

// The pictures a scaler keeps, and the largest image it keeps one for (a 256-pixel 32-bit
// bitmap is 270 KB): some 5 MB at the most.
constexpr std::size_t kKeptPictures = 16;
constexpr std::size_t kLargestKeptImage = 300 * 1024;

// The largest decode buffers a scaler keeps for the next image: those of a 512-pixel image.
// Larger ones, which only odd icons need, are let go once their picture is made.
constexpr std::size_t kLargestKeptBuffer = 1024 * 1024 + 1024;

// A PNG image is decoded on its own, any other image as the icon file it is. Measured first:
// a header may declare any number of pixels, and the decoder would allocate them.
std::optional<std::span<const std::uint8_t>> decodableBytes(const IconImage& icon) {
  std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(icon.data()),
                                      icon.size());
  if (isPngIcon(icon)) bytes = bytes.subspan(22);
  const std::optional<PictureSize> declared = measurePicture(bytes);
  if (!declared || !pictureSizeAllowed(*declared) || declared->width > kLargestDecodedSide ||
      declared->height > kLargestDecodedSide) {
    return std::nullopt;
  }
  return bytes;
}

// The first frame of the bytes as 32-bit pixels with their colours not multiplied by alpha.
ComPtr<IWICBitmapSource> decodedFrame(IWICImagingFactory& factory,
                                      std::span<const std::uint8_t> bytes) {
  ComPtr<IStream> stream;
  *stream.put() = SHCreateMemStream(bytes.data(), static_cast<UINT>(bytes.size()));
  ComPtr<IWICBitmapDecoder> decoder;
  ComPtr<IWICBitmapFrameDecode> frame;
  ComPtr<IWICBitmapSource> converted;
  if (!stream ||
      FAILED(factory.CreateDecoderFromStream(stream.get(), nullptr,
                                             WICDecodeMetadataCacheOnDemand, decoder.put())) ||
      FAILED(decoder->GetFrame(0, frame.put())) ||
      FAILED(WICConvertBitmapSource(GUID_WICPixelFormat32bppBGRA, frame.get(), converted.put()))) {
    return {};
  }
  return converted;
}

}  // namespace

std::optional<IconPixels> wicPixels(IWICImagingFactory& factory,
                                    std::span<const std::uint8_t> bytes) {
  ComPtr<IWICBitmapSource> frame = decodedFrame(factory, bytes);
  UINT width = 0, height = 0;
  if (!frame || FAILED(frame->GetSize(&width, &height)) || width == 0 || height == 0 ||
      width > kLargestDecodedSide || height > kLargestDecodedSide) {
    return std::nullopt;
  }
  IconPixels pixels{static_cast<int>(width), static_cast<int>(height),
                    std::vector<std::uint8_t>(std::size_t{4} * width * height)};
  if (FAILED(frame->CopyPixels(nullptr, 4 * width, static_cast<UINT>(pixels.bgra.size()),
                               pixels.bgra.data()))) {
    return std::nullopt;
  }
  return pixels;
}

IconPictureScaler::IconPictureScaler() = default;
IconPictureScaler::~IconPictureScaler() = default;

const IconPixels* IconPictureScaler::decoded(const IconImage& icon) {
  trimBuffers();
  const std::optional<std::span<const std::uint8_t>> bytes = decodableBytes(icon);
  if (!bytes) return nullptr;
  if (isPngIcon(icon) && pngPixelsInto(*bytes, kLargestDecodedSide, held_, inflated_)) {
    return &held_;
  }
  if (!factory_) {
    needOle();
    if (FAILED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                                IID_IWICImagingFactory, reinterpret_cast<void**>(factory_.put())))) {
      return nullptr;
    }
  }
  std::optional<IconPixels> platform = wicPixels(*factory_.get(), *bytes);
  if (!platform) return nullptr;
  held_ = std::move(*platform);
  return &held_;
}

void IconPictureScaler::trimBuffers() {
  if (held_.bgra.capacity() > kLargestKeptBuffer) held_ = {};
  if (inflated_.capacity() > kLargestKeptBuffer) inflated_ = {};
}

const IconPixels* IconPictureScaler::pixels(const IconImage& icon) {
  if (std::optional<IconPixels> read = bitmapIconPixels(icon)) {
    held_ = std::move(*read);
    return &held_;
  }
  return decoded(icon);
}

IconImage IconPictureScaler::sized(const IconImage& icon, int pixels) {
  const int side = iconPictureSide(pixels);
  if (side == kGridIconPixels) return icon;  // given as it is: nothing to keep
  const auto same = [&](const Made& m) { return m.side == side && m.image == icon; };
  if (auto found = std::find_if(made_.begin(), made_.end(), same); found != made_.end()) {
    std::rotate(made_.begin(), found, found + 1);
    return made_.front().picture;
  }
  IconImage picture =
      sizedIconPicture(icon, pixels, [this](const IconImage& image) { return decoded(image); });
  trimBuffers();
  if (icon.size() <= kLargestKeptImage) {
    if (made_.size() == kKeptPictures) made_.pop_back();
    made_.insert(made_.begin(), Made{side, icon, picture});
  }
  return picture;
}

IconImage iconPictureForSize(const IconImage& icon, int pixels) {
  return IconPictureScaler().sized(icon, pixels);
}

}  // namespace tavo
