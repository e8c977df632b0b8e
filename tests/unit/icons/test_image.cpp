#include "test_image.h"

#include <fstream>

namespace tavo::test {
namespace {

constexpr std::uint32_t kHighBit = 0x80000000u;

std::uint32_t align4(std::uint32_t at) { return (at + 3) & ~3u; }

std::uint32_t directorySize(std::size_t entries) {
    return 16 + 8 * static_cast<std::uint32_t>(entries);
}

class Layout {
public:
    Layout(const std::vector<TestType>& types, const TestLayout& layout)
        : types_(types), layout_(layout) {}

    Bytes section() {
        std::uint32_t cursor = directorySize(types_.size());
        // Pass 1: the tree's offsets; pass 2 writes it once strings and data have places.
        for (const TestType& type : types_) {
            cursor += layout_.directoryGap;
            nameDirs_.push_back(cursor);
            cursor += directorySize(type.resources.size());
            for (std::size_t r = 0; r < type.resources.size(); ++r) {
                cursor += layout_.directoryGap;
                languageDirs_.push_back(cursor);
                cursor += directorySize(1);
                dataEntries_.push_back(cursor);
                cursor += 16;
            }
        }
        strings_ = layout_.stringsAt ? layout_.stringsAt : cursor;
        writeTree();
        return std::move(out_);
    }

private:
    std::uint32_t nameField(const TestName& name) {
        if (name.text.empty()) return name.number;
        std::uint32_t at = strings_;
        put16(out_, at, static_cast<std::uint16_t>(name.text.size()));
        for (std::size_t k = 0; k < name.text.size(); ++k) {
            put16(out_, at + 2 + 2 * k, name.text[k]);
        }
        strings_ += align4(2 + 2 * static_cast<std::uint32_t>(name.text.size()));
        return kHighBit | at;
    }

    using Entries = std::vector<std::pair<TestName, std::uint32_t>>;

    void directory(std::uint32_t at, const Entries& entries) {
        std::uint16_t named = 0;
        for (const auto& entry : entries) named += entry.first.text.empty() ? 0 : 1;
        put16(out_, at + 12, named);
        put16(out_, at + 14, static_cast<std::uint16_t>(entries.size() - named));
        for (std::size_t k = 0; k < entries.size(); ++k) {
            put32(out_, at + 16 + 8 * k, nameField(entries[k].first));
            put32(out_, at + 20 + 8 * k, entries[k].second);
        }
    }

    void writeTree() {
        Entries root;
        for (std::size_t t = 0; t < types_.size(); ++t) {
            root.push_back({types_[t].name, kHighBit | nameDirs_[t]});
        }
        directory(0, root);
        std::size_t r = 0;
        std::vector<std::pair<const TestResource*, std::uint32_t>> data;
        for (std::size_t t = 0; t < types_.size(); ++t) {
            Entries names;
            for (const TestResource& resource : types_[t].resources) {
                names.push_back({resource.name, kHighBit | languageDirs_[r]});
                directory(languageDirs_[r], {{TestName{1033, {}}, dataEntries_[r]}});
                data.push_back({&resource, dataEntries_[r]});
                ++r;
            }
            directory(nameDirs_[t], names);
        }
        std::uint32_t at = layout_.dataAt ? layout_.dataAt : align4(strings_);
        for (const auto& [resource, entry] : data) {
            put32(out_, entry, layout_.virtualAddress + at);
            put32(out_, entry + 4, static_cast<std::uint32_t>(resource->data.size()));
            putBytes(out_, at, resource->data);
            at = align4(at + static_cast<std::uint32_t>(resource->data.size()));
        }
    }

    const std::vector<TestType>& types_;
    const TestLayout& layout_;
    std::vector<std::uint32_t> nameDirs_, languageDirs_, dataEntries_;
    std::uint32_t strings_ = 0;
    Bytes out_;
};

void grow(Bytes& bytes, std::size_t end) {
    if (bytes.size() < end) bytes.resize(end);
}

}  // namespace

Bytes buildImage(const std::vector<TestType>& types, const TestLayout& layout) {
    Bytes section = Layout(types, layout).section();
    Bytes image{'M', 'Z'};
    putBytes(image, layout.headerAt, bytesOf(".rsrc"));
    put32(image, layout.headerAt + 12, layout.virtualAddress);
    put32(image, layout.headerAt + 16, static_cast<std::uint32_t>(section.size()));
    put32(image, layout.headerAt + 20, layout.rawPointer);
    putBytes(image, layout.rawPointer, section);
    return image;
}

void put16(Bytes& bytes, std::size_t at, std::uint16_t value) {
    grow(bytes, at + 2);
    bytes[at] = static_cast<std::uint8_t>(value);
    bytes[at + 1] = static_cast<std::uint8_t>(value >> 8);
}

void put32(Bytes& bytes, std::size_t at, std::uint32_t value) {
    put16(bytes, at, static_cast<std::uint16_t>(value));
    put16(bytes, at + 2, static_cast<std::uint16_t>(value >> 16));
}

void putBytes(Bytes& bytes, std::size_t at, const Bytes& data) {
    grow(bytes, at + data.size());
    std::copy(data.begin(), data.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at));
}

Bytes bytesOf(const std::string& text) { return Bytes(text.begin(), text.end()); }

std::string textOf(ByteView bytes) { return std::string(bytes.begin(), bytes.end()); }

Bytes readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    Bytes bytes(in ? static_cast<std::size_t>(in.tellg()) : 0);
    in.seekg(0);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return bytes;
}

}  // namespace tavo::test
