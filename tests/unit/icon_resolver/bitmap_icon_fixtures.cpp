#include "bitmap_icon_fixtures.h"

#include <string>

#include "icons/byte_reader.h"

namespace tavo::test {
namespace {

void appendRow(Bytes& image, const std::vector<std::uint32_t>& row, int depth) {
    Bytes packed((row.size() * depth + 31) / 32 * 4, 0);
    for (std::size_t x = 0; x < row.size(); ++x) {
        const std::size_t bit = x * depth;
        if (depth < 8) {
            packed[bit / 8] |= static_cast<std::uint8_t>(row[x] << (8 - depth - bit % 8));
        } else {
            for (int k = 0; k < depth / 8; ++k) packed[bit / 8 + k] = row[x] >> (8 * k) & 0xFF;
        }
    }
    image.insert(image.end(), packed.begin(), packed.end());
}

void appendRows(Bytes& image, const Rows& rows, int depth, bool topDown) {
    if (topDown) {
        for (const auto& row : rows) appendRow(image, row, depth);
    } else {
        for (auto row = rows.rbegin(); row != rows.rend(); ++row) appendRow(image, *row, depth);
    }
}

}  // namespace

IconImage bitmapIconFile(const BitmapIconParts& parts) {
    const auto height = static_cast<std::int32_t>(parts.values.size());
    const auto width = static_cast<std::uint32_t>(parts.values[0].size());
    Bytes image;
    appendU32(image, 40);
    appendU32(image, width);
    appendU32(image, static_cast<std::uint32_t>(parts.topDown ? -2 * height : 2 * height));
    appendU16(image, 1);
    appendU16(image, static_cast<std::uint16_t>(parts.bits));
    appendU32(image, parts.compression);
    for (int i = 0; i < 3; ++i) appendU32(image, 0);
    appendU32(image, parts.clrUsed.value_or(static_cast<std::uint32_t>(parts.table.size())));
    appendU32(image, 0);
    for (std::uint32_t mask : parts.fieldMasks) appendU32(image, mask);
    for (std::uint32_t entry : parts.table) appendU32(image, entry & 0xFFFFFF);
    appendRows(image, parts.values, parts.bits, parts.topDown);
    appendRows(image, parts.mask, 1, parts.topDown);
    IconImage icon(22, '\0');
    icon[2] = 1;
    icon[4] = 1;
    icon[6] = static_cast<char>(width);
    icon[7] = static_cast<char>(height);
    icon[10] = 1;
    icon[12] = static_cast<char>(parts.bits);
    const auto size = static_cast<std::uint32_t>(image.size());
    for (int k = 0; k < 4; ++k) icon[14 + k] = static_cast<char>(size >> (8 * k));
    icon[18] = 22;
    return icon + std::string(image.begin(), image.end());
}

}  // namespace tavo::test
