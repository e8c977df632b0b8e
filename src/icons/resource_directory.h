#pragma once
// The walk of the three-level resource directory (type, name, language). The walk is the same
// for every type; only the callers give the levels a meaning. Each lookup starts again at the
// root. Indexes are 1-based positions in the directory, not resource numbers, and are not
// compared with the directory's count: an index beyond it reads the bytes that follow the
// directory as if they were entries, and every read outside the section sees zeros.
#include <cstdint>

#include "icons/resource_name.h"
#include "icons/section_info.h"

namespace tavo {

// What the language level answers when it is reached with a positive index.
enum class LanguageAnswer { Data, Number };

struct ResourceAnswer {
    enum class Kind { Count, Name, Language, Data };
    Kind kind = Kind::Count;
    std::uint32_t value = 0;  // the count, or the language entry's 4-byte name field
    ResourceName name;
    ByteView data;            // a view into the section
};

// An index of 0 asks for the number of entries at that level, -1 for the entry's name (name and
// language levels), a positive index descends.
ResourceAnswer resourceAt(const SectionInfo& info, std::int64_t typeIndex, std::int64_t nameIndex,
                          std::int64_t languageIndex, LanguageAnswer want = LanguageAnswer::Data);

// The data of one resource at language 1, the only language the launcher ever asks for.
ByteView resourceData(const SectionInfo& info, std::int64_t typeIndex, std::int64_t nameIndex);

// The name of an entry of a type (nameIndex > 0) or of the type itself (nameIndex -1).
ResourceName resourceName(const SectionInfo& info, std::int64_t typeIndex, std::int64_t nameIndex);

// The number of entries of a type (of the root directory for typeIndex 0).
std::uint32_t resourceCount(const SectionInfo& info, std::int64_t typeIndex);

// How many of those entries, from the first, begin within the section. The ones after them lie
// wholly past its end and read as zeros, all alike: each is named by the number 0 and leads
// back to the root directory. A directory may claim 65,535 entries in a few bytes; listings
// make the entries within and only count the others, so they cost what the bytes hold.
std::uint32_t resourcesWithinSection(const SectionInfo& info, std::int64_t typeIndex);

// A resource designated by a handle, typeIndex * 10000 + nameIndex: nothing for a handle up to
// 100; otherwise resourceAt(handle / 10000, the handle's last four decimal digits, language 1),
// where a count (an index of 0) answers as 4 little-endian bytes.
Bytes dataByHandle(const SectionInfo& info, std::int64_t handle);

std::int64_t resourceHandle(std::int64_t typeIndex, std::int64_t nameIndex);

}  // namespace tavo
