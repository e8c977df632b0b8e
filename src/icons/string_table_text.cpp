#include "icons/string_table_text.h"

#include "text/gb18030.h"

namespace tavo {
namespace {

std::u16string codeUnits(const ByteReader& block, std::uint64_t at, std::uint32_t length) {
    std::u16string units(length, u'\0');
    for (std::uint32_t k = 0; k < length; ++k) units[k] = block.u16(at + 2 * k);
    return units;
}

}  // namespace

std::string stringTableText(ByteView blockData, int blockNumber) {
    ByteReader block(blockData);
    std::string text;
    std::uint64_t position = 0;
    for (int i = 0; i < 16; ++i) {
        std::uint32_t length = block.u16(position);
        if (position + 2 + 2 * std::uint64_t{length} > block.size()) length = 0;
        if (length == 0) {
            position += 2;
            continue;
        }
        std::int64_t number = (std::int64_t{blockNumber} - 1) * 16 + i;
        text += std::to_string(number) + ",\"";
        text += utf16ToGb(codeUnits(block, position + 2, length));
        text += "\"\r\n";
        position += 2 + 2 * std::uint64_t{length};
    }
    return text;
}

}  // namespace tavo
