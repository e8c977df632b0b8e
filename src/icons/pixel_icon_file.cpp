#include "icons/pixel_icon_file.h"

#include "icons/byte_reader.h"

namespace tavo {
namespace {

constexpr std::uint32_t kBitmapHeaderBytes = 40;

ByteView viewOf(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

void appendEntry(Bytes& out, int side, std::uint32_t imageBytes) {
    const auto sideByte = static_cast<std::uint8_t>(side == 256 ? 0 : side);
    appendU16(out, 0);
    appendU16(out, 1);  // an icon
    appendU16(out, 1);  // one image
    out.insert(out.end(), {sideByte, sideByte, 0, 0});
    appendU16(out, 1);   // planes
    appendU16(out, 32);  // bits per pixel
    appendU32(out, imageBytes);
    appendU32(out, static_cast<std::uint32_t>(kIconHeaderBytes));
}

void appendBitmapHeader(Bytes& out, int side, std::uint32_t colourBytes) {
    appendU32(out, kBitmapHeaderBytes);
    appendU32(out, static_cast<std::uint32_t>(side));
    appendU32(out, static_cast<std::uint32_t>(2 * side));  // colour rows and mask rows
    appendU16(out, 1);
    appendU16(out, 32);
    appendU32(out, 0);  // no compression
    appendU32(out, colourBytes);
    for (int i = 0; i < 4; ++i) appendU32(out, 0);  // resolution and colour table: unused
}

}  // namespace

IconImage pixelIconFile(const IconPixels& pixels) {
    const int side = pixels.width;
    if (pixels.height != side || side < 1 || side > 256) return {};
    const std::size_t rowBytes = 4 * static_cast<std::size_t>(side);
    if (pixels.bgra.size() != rowBytes * side) return {};
    const std::size_t maskRowBytes = (static_cast<std::size_t>(side) + 31) / 32 * 4;
    const auto colourBytes = static_cast<std::uint32_t>(rowBytes * side);
    const auto imageBytes =
        static_cast<std::uint32_t>(kBitmapHeaderBytes + colourBytes + maskRowBytes * side);

    Bytes out;
    out.reserve(kIconHeaderBytes + imageBytes);
    appendEntry(out, side, imageBytes);
    appendBitmapHeader(out, side, colourBytes);
    for (int y = side - 1; y >= 0; --y) {
        const auto row = pixels.bgra.begin() + static_cast<std::ptrdiff_t>(rowBytes * y);
        out.insert(out.end(), row, row + static_cast<std::ptrdiff_t>(rowBytes));
    }
    for (int y = side - 1; y >= 0; --y) {
        Bytes mask(maskRowBytes, 0);
        for (int x = 0; x < side; ++x) {
            if (pixels.bgra[rowBytes * y + 4 * static_cast<std::size_t>(x) + 3] == 0) {
                mask[x / 8] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
            }
        }
        out.insert(out.end(), mask.begin(), mask.end());
    }
    return IconImage(out.begin(), out.end());
}

bool isBitmapIconOfSide(std::string_view icon, int side) {
    ByteReader image(ByteReader(viewOf(icon)).run(kIconHeaderBytes, icon.size()));
    return image.u32(0) == kBitmapHeaderBytes && image.u32(4) == static_cast<std::uint32_t>(side) &&
           image.u32(8) == 2 * static_cast<std::uint32_t>(side);
}

bool isPngIcon(std::string_view icon) {
    constexpr std::string_view kPngSignature("\x89PNG\r\n\x1a\n", 8);
    return icon.size() >= kIconHeaderBytes &&
           icon.substr(kIconHeaderBytes).starts_with(kPngSignature);
}

}  // namespace tavo
