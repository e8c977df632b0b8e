#pragma once
// Icon files and PE images with icon groups, made in the tests themselves.
#include <cstdint>
#include <string>
#include <vector>

#include "../icons/test_image.h"

namespace tavo::test {

// A numbered resource, and a numbered type holding resources.
TestResource numberedResource(std::uint16_t number, Bytes data);
TestType numberedType(std::uint16_t number, std::vector<TestResource> resources);

// An icon image with a 40-byte bitmap header (width, twice the height for the mask, planes 1,
// bits) followed by filler bytes, so that images of one file differ.
Bytes bitmapImage(std::uint32_t size, std::uint16_t bits, std::uint8_t fill);

// One image as an icon file's or a group's directory describes it.
struct TestIcon {
    std::uint8_t width = 0;
    std::uint8_t height = 0;
    std::uint16_t planes = 1;    // a cursor's hot-spot x
    std::uint16_t bitCount = 0;  // a cursor's hot-spot y
    Bytes image;
};

// A square bitmap icon whose directory entry tells its true size and depth.
TestIcon icon(std::uint8_t size, std::uint16_t bits, std::uint8_t fill = 0x55);

// An ICO (type 1) or CUR (type 2) file: the directory, then the images in order.
Bytes iconFile(const std::vector<TestIcon>& icons, std::uint16_t type = 1);

struct TestGroup {
    TestName name;
    std::vector<TestIcon> icons;
};

// A PE image whose icon groups hold these images: an icon type (3) whose resources are numbered
// from 1 in the order the groups name them, then the group type (14). otherTypes come first.
Bytes peWithGroups(const std::vector<TestGroup>& groups,
                   const std::vector<TestType>& otherTypes = {}, const TestLayout& layout = {});

// The images an ICO file's directory points to, and its entries' width and bit count.
struct IconFileEntry {
    std::uint8_t width = 0;
    std::uint16_t bitCount = 0;
    Bytes image;
    bool operator==(const IconFileEntry&) const = default;
};
std::vector<IconFileEntry> entriesOf(ByteView file);

}  // namespace tavo::test
