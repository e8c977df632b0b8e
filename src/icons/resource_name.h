#pragma once
// The name of a resource directory entry, and the texts the program makes of it.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "icons/byte_reader.h"

namespace tavo {

// Either a number (the low 16 bits of a numbered entry's name field) or a text: the UTF-16LE
// code units a named entry points to, seen inside the resource section.
struct ResourceName {
    bool named = false;
    std::uint16_t number = 0;
    ByteView utf16;
};

// A number as its decimal text (68 -> "68"); a text converted from UTF-16.
std::string resourceNameText(const ResourceName& name);

// The program's own name of a resource type: "图标" for 3, "图标组" for 14 and so on; any other
// number as its decimal text, a named type by its own text.
std::string typeNameOf(const ResourceName& name);

// The number whose type typeNameOf names by the text ("图标组" -> 14, "68" -> 68); none when
// only a named type could carry that text.
std::optional<std::uint16_t> typeNumberNamed(std::string_view text);

// Converting the names of one directory's entries. In a sound file the entries of a directory
// have different names, each string in its own bytes of the section, so together they are never
// longer than the section; a file whose entries point at one long string over and over would
// otherwise make the names of one listing gigabytes long. Once the section's size in name bytes
// is spent, further named entries get an empty text.
class NameBudget {
public:
    explicit NameBudget(std::uint64_t sectionSize) : remaining_(sectionSize) {}
    std::string text(const ResourceName& name);
    std::string typeText(const ResourceName& name);
    // Whether a named entry's text is still given (the budget is spent by it); true for a number.
    bool spend(const ResourceName& name);

private:
    std::uint64_t remaining_;
};

}  // namespace tavo
