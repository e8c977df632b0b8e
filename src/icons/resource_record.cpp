#include "icons/resource_record.h"

#include "icons/bitmap_file.h"
#include "icons/resource_directory.h"
#include "icons/icon_group_file.h"
#include "icons/string_table_text.h"

namespace tavo {
namespace {

constexpr std::uint32_t kBitmapHeaderSize = 40;

Bytes bitmapOrUnchanged(Bytes data) {
    if (ByteReader(data).u32(0) == kBitmapHeaderSize) return bitmapFile(data);
    return data;
}

}  // namespace

Conversion conversionForType(std::string_view typeName) {
    if (typeName == "图标") return Conversion::SingleIcon;
    if (typeName == "光标") return Conversion::SingleCursor;
    if (typeName == "图标组") return Conversion::IconGroupFile;
    if (typeName == "光标组") return Conversion::Nothing;
    if (typeName == "字符串") return Conversion::StringTable;
    return Conversion::BitmapOrUnchanged;
}

Bytes recordBytes(const ResourceRecord& record) {
    if (!record.source || record.conversion == Conversion::Nothing) return {};
    const IconImages& icons = record.source->icons;
    Bytes data = dataByHandle(record.source->info, record.handle);
    switch (record.conversion) {
        case Conversion::SingleIcon: return singleImageFile(data, ImageKind::Icon);
        case Conversion::SingleCursor:
            return singleImageFile(ByteReader(data).run(4, data.size()), ImageKind::Cursor);
        case Conversion::IconGroupFile: return iconGroupFile(data, icons);
        case Conversion::Nothing: return {};
        case Conversion::StringTable: {
            std::string text = stringTableText(data, record.number);
            return Bytes(text.begin(), text.end());
        }
        case Conversion::BitmapOrUnchanged: return bitmapOrUnchanged(data);
        case Conversion::IconGroupSingles: return iconGroupSingles(data, icons);
    }
    return {};
}

}  // namespace tavo
