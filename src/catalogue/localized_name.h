#pragma once
// The name Explorer shows for a file whose folder's "desktop.ini" names it in the section
// [LocalizedFileNames]: "notepad.lnk=@%SystemRoot%\system32\shell32.dll,-22051" (string 22051
// of that module, in the user's language) or "notepad.lnk=记事本" (the text itself). A Start
// Menu installed in English and shown in Chinese names its shortcuts this way.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tavo {

inline constexpr std::string_view LocalizedNamesSection = "LocalizedFileNames";

// A string resource named "@module,-id".
struct StringResource {
  std::string module;  // as written, environment references unexpanded
  unsigned id = 0;
  bool operator==(const StringResource&) const = default;
};

// The "@module,-id" form, with an optional ";..." after the number (a version the shell adds);
// nullopt for anything else, among them an id that is missing, not negative, or beyond 16 bits
// (string ids are 16-bit).
std::optional<StringResource> parseStringResource(std::string_view value);

// The string of a resource in the user's language; empty when the module or string is missing.
using StringLoader = std::function<std::string(const StringResource&)>;

// The name a value of that section gives: a resource's string, or a plain text as it is.
// Empty when there is none (no value, a resource that does not load, a malformed "@" form), so
// that the file's own name stands.
std::string localizedName(std::string_view value, const StringLoader& load);

}  // namespace tavo
