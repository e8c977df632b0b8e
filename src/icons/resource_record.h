#pragma once
// One resource of a listing: its name and what the listing makes of its data.
//
// A record keeps the handle of its resource and the section it lies in, and converts the data
// when its bytes are asked for. Converted eagerly, a listing of a type whose 131,070 entries all
// point at one large group would hold that group's file 131,070 times; this way a listing is
// never larger than its directory.
#include <memory>
#include <string>
#include <string_view>

#include "icons/icon_images.h"

namespace tavo {

enum class Conversion {
    SingleIcon,        // "图标": singleImageFile, icon
    SingleCursor,      // "光标": singleImageFile of the data after its 4-byte hot spot, cursor
    IconGroupFile,     // "图标组": iconGroupFile
    Nothing,           // "光标组": no bytes
    StringTable,       // "字符串": stringTableText with the entry's resource number
    BitmapOrUnchanged, // any other type: bitmapFile when the data begin with a 40-byte header
    IconGroupSingles,  // what listIconGroups makes of a group: iconGroupSingles
};

// What the records of one listing share: the section, and the images its icon groups name.
struct ResourceSource {
    SectionInfo info;
    IconImages icons;
};

struct ResourceRecord {
    std::string name;         // resourceNameText of the entry's name
    Conversion conversion = Conversion::BitmapOrUnchanged;
    std::int64_t handle = 0;  // typeIndex * 10000 + the entry's position: dataByHandle's data
    int number = 0;           // the entry's resource number (0 for a named entry)
    std::shared_ptr<const ResourceSource> source;
};

// The conversion listResources applies to the entries of a type of that name.
Conversion conversionForType(std::string_view typeName);

// The record's converted file or text.
Bytes recordBytes(const ResourceRecord& record);

}  // namespace tavo
