#include "icons/win32/icon_picture_scaling.h"

#include <windows.h>
#include <shlwapi.h>
#include <wincodec.h>

#include <span>

#include "formats/picture_size.h"
#include "platform/win32/com_ptr.h"

namespace tavo {
namespace {

// An icon's image larger than this is no icon worth decoding: the format itself states 256 at
// most, and the resampling holds 16 bytes a source pixel of a row.
constexpr std::uint32_t kLargestDecodedSide = 1024;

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
ComPtr<IWICBitmapSource> decodedFrame(std::span<const std::uint8_t> bytes) {
  ComPtr<IWICImagingFactory> factory;
  if (FAILED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                              IID_IWICImagingFactory, reinterpret_cast<void**>(factory.put())))) {
    return {};
  }
  ComPtr<IStream> stream;
  *stream.put() = SHCreateMemStream(bytes.data(), static_cast<UINT>(bytes.size()));
  ComPtr<IWICBitmapDecoder> decoder;
  ComPtr<IWICBitmapFrameDecode> frame;
  ComPtr<IWICBitmapSource> converted;
  if (!stream ||
      FAILED(factory->CreateDecoderFromStream(stream.get(), nullptr,
                                              WICDecodeMetadataCacheOnDemand, decoder.put())) ||
      FAILED(decoder->GetFrame(0, frame.put())) ||
      FAILED(WICConvertBitmapSource(GUID_WICPixelFormat32bppBGRA, frame.get(), converted.put()))) {
    return {};
  }
  return converted;
}

std::optional<IconPixels> wicPixels(const IconImage& icon) {
  const std::optional<std::span<const std::uint8_t>> bytes = decodableBytes(icon);
  if (!bytes) return std::nullopt;
  ComPtr<IWICBitmapSource> frame = decodedFrame(*bytes);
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

}  // namespace

IconImage iconPictureForSize(const IconImage& icon, int pixels) {
  return sizedIconPicture(icon, pixels, wicPixels);
}

}  // namespace tavo
