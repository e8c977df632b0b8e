#include "icon_fixtures.h"

namespace tavo::test {

TestResource numberedResource(std::uint16_t number, Bytes data) {
    TestResource resource;
    resource.name.number = number;
    resource.data = std::move(data);
    return resource;
}

TestType numberedType(std::uint16_t number, std::vector<TestResource> resources) {
    TestType type;
    type.name.number = number;
    type.resources = std::move(resources);
    return type;
}

Bytes bitmapImage(std::uint32_t size, std::uint16_t bits, std::uint8_t fill) {
    Bytes image;
    put32(image, 0, 40);
    put32(image, 4, size);
    put32(image, 8, 2 * size);
    put16(image, 12, 1);
    put16(image, 14, bits);
    image.resize(40);
    image.resize(40 + 64, fill);
    return image;
}

TestIcon icon(std::uint8_t size, std::uint16_t bits, std::uint8_t fill) {
    return {size, size, 1, bits, bitmapImage(size, bits, fill)};
}

Bytes iconFile(const std::vector<TestIcon>& icons, std::uint16_t type) {
    Bytes file;
    put16(file, 2, type);
    put16(file, 4, static_cast<std::uint16_t>(icons.size()));
    std::uint32_t offset = 6 + 16 * static_cast<std::uint32_t>(icons.size());
    for (std::size_t i = 0; i < icons.size(); ++i) {
        std::size_t at = 6 + 16 * i;
        file.resize(at + 16);
        file[at] = icons[i].width;
        file[at + 1] = icons[i].height;
        put16(file, at + 4, icons[i].planes);
        put16(file, at + 6, icons[i].bitCount);
        put32(file, at + 8, static_cast<std::uint32_t>(icons[i].image.size()));
        put32(file, at + 12, offset);
        offset += static_cast<std::uint32_t>(icons[i].image.size());
    }
    for (const TestIcon& icon : icons) putBytes(file, file.size(), icon.image);
    return file;
}

Bytes peWithGroups(const std::vector<TestGroup>& groups, const std::vector<TestType>& otherTypes,
                   const TestLayout& layout) {
    TestType icons = numberedType(3, {});
    TestType groupType = numberedType(14, {});
    for (const TestGroup& group : groups) {
        Bytes data;
        put16(data, 2, 1);
        put16(data, 4, static_cast<std::uint16_t>(group.icons.size()));
        for (std::size_t j = 0; j < group.icons.size(); ++j) {
            const TestIcon& image = group.icons[j];
            auto number = static_cast<std::uint16_t>(icons.resources.size() + 1);
            std::size_t at = 6 + 14 * j;
            data.resize(at + 14);
            data[at] = image.width;
            data[at + 1] = image.height;
            put16(data, at + 4, image.planes);
            put16(data, at + 6, image.bitCount);
            put32(data, at + 8, static_cast<std::uint32_t>(image.image.size()));
            put16(data, at + 12, number);
            icons.resources.push_back(numberedResource(number, image.image));
        }
        groupType.resources.push_back({group.name, data});
    }
    std::vector<TestType> types = otherTypes;
    types.push_back(icons);
    types.push_back(groupType);
    return buildImage(types, layout);
}

std::vector<IconFileEntry> entriesOf(ByteView file) {
    ByteReader reader(file);
    std::vector<IconFileEntry> entries;
    for (std::uint16_t i = 0; i < reader.u16(4); ++i) {
        std::size_t at = 6 + 16 * i;
        ByteView image = reader.run(reader.u32(at + 12), reader.u32(at + 8));
        entries.push_back({reader.u8(at), reader.u16(at + 6), Bytes(image.begin(), image.end())});
    }
    return entries;
}

}  // namespace tavo::test
