#pragma once
// The reader of a PE file's resource section, held in memory, without the help of the system's
// loader. It finds the section by its name, walks the three-level directory, names the resource
// types in the program's own vocabulary and turns resources into stand-alone files.
//
// The one class here with virtual operations; they stand in the order of its table of virtual
// operations. The work is done by the free functions of this folder.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "icons/resource_record.h"

namespace tavo {

class PeResourceReader {
public:
    PeResourceReader() = default;
    PeResourceReader(const PeResourceReader&) = default;
    PeResourceReader& operator=(const PeResourceReader&) = default;

    virtual ~PeResourceReader() = default;
    virtual std::unique_ptr<PeResourceReader> copy() const;

    // Drops the image; `loaded`, the type names and the section of the last listTypes stay.
    virtual void clearImage();

    // Empties the type names. Keeps the image and answers true when the bytes ".rsrc" occur
    // anywhere in it; otherwise drops it and answers false. The bytes are shared, not copied:
    // they must not change while the reader or its records hold them.
    virtual bool load(SharedBytes image);

    // -1 when nothing is loaded (names untouched). Otherwise parses the section, fills the type
    // names in directory order, copies them to names and answers the number of types. Names are
    // made for the types within the section only (resourcesWithinSection): the others, if any,
    // follow them in the count and are all named "0" (typeName answers so).
    virtual int listTypes(std::vector<std::string>& names);

    // The records of every entry of the type at typeIndex within the section, each converted as
    // its type's name says; the entries past its end are counted, not listed (record makes
    // any of them). Nothing loaded: records untouched, answers their number. Otherwise answers
    // the number of entries, listed or not.
    virtual int listResources(int typeIndex, std::vector<ResourceRecord>& records);

    // The records of every icon group of the type at typeIndex (0: the first type named
    // "图标组", after a fresh listTypes; none gives 0), each cut into single-image files; those
    // past the section's end counted as listResources does.
    virtual int listIconGroups(int typeIndex, std::vector<ResourceRecord>& records);

    virtual std::string stringTableText(ByteView block, int blockNumber) const;
    virtual Bytes bitmapFile(ByteView dib) const;
    virtual Bytes iconGroupFile(ByteView group) const;
    virtual Bytes iconGroupSingles(ByteView group) const;
    virtual std::int64_t iconGroupField(ByteView group, int entry, int selector);
    virtual std::int64_t cursorGroupField(ByteView group, int entry, int selector);

    // Nothing for a handle up to 100; else the data of typeIndex * 10000 + nameIndex.
    virtual Bytes dataByHandle(std::int64_t handle) const;

    // The type name at a 1-based position; empty when nothing is loaded or out of range.
    virtual std::string typeName(int index) const;

    // listTypes without copying the names (typeNames holds them). The listing of an image
    // that is still loaded and was listed since its load is kept, not made again.
    int listTypes();

    // The record listResources gives the entry at a 1-based position of the type at typeIndex,
    // made alone, whether the entry lies within the section or past it; none past the count.
    std::optional<ResourceRecord> record(int typeIndex, std::int64_t position) const;

    // The number of types of the last listTypes, with those past the section's end.
    std::uint32_t typeCount() const { return section_.typeCount; }

    ByteView image() const { return image_.bytes; }
    int loaded() const { return loaded_; }
    const std::vector<std::string>& typeNames() const { return typeNames_; }
    const SectionInfo& sectionInfo() const { return section_; }

private:
    IconImages iconImages() const;
    bool listedLoadedImage() const;

    SharedBytes image_;
    int loaded_ = 0;
    std::vector<std::string> typeNames_;
    bool typesListed_ = false;  // typeNames_ are the last listTypes's, not emptied by a load
    SectionInfo section_;       // of the last listTypes
    Bytes storedIconGroup_;     // iconGroupField's copy
    Bytes storedCursorGroup_;   // cursorGroupField's copy
};

}  // namespace tavo
