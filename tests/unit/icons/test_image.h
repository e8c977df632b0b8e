#pragma once
// Hand-made PE images for the reader's tests: a section header named ".rsrc" and a resource
// tree laid out where the test wants its directories, name strings and data to lie.
#include <cstdint>
#include <string>
#include <vector>

#include "icons/byte_reader.h"

namespace tavo::test {

// A number, or a name when text is not empty.
struct TestName {
    std::uint16_t number = 0;
    std::u16string text;
};

struct TestResource {
    TestName name;
    Bytes data;
};

struct TestType {
    TestName name;
    std::vector<TestResource> resources;
};

struct TestLayout {
    std::uint32_t headerAt = 0x178;       // where ".rsrc" stands
    std::uint32_t virtualAddress = 0x5000;
    std::uint32_t rawPointer = 0x400;
    std::uint32_t directoryGap = 0;       // free bytes before each name and language directory
    std::uint32_t stringsAt = 0;          // section offset of the name strings; 0: after the tree
    std::uint32_t dataAt = 0;             // section offset of the data; 0: after the strings
};

// Types and resources in the order given (named ones first, as files store them).
Bytes buildImage(const std::vector<TestType>& types, const TestLayout& layout = {});

// Writes little-endian fields into a buffer that grows as needed.
void put16(Bytes& bytes, std::size_t at, std::uint16_t value);
void put32(Bytes& bytes, std::size_t at, std::uint32_t value);
void putBytes(Bytes& bytes, std::size_t at, const Bytes& data);

Bytes bytesOf(const std::string& text);
std::string textOf(ByteView bytes);
Bytes readFile(const std::string& path);

}  // namespace tavo::test
